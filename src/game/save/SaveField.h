#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// An int32 array of a save record; absent until first used, as in the files.
using SaveArray = std::optional<std::vector<int32_t>>;

// One member of a save record: its name in the file and where it lives.
template <class Record>
struct SaveField {
    const char* mName;
    std::variant<std::string Record::*, int32_t Record::*, bool Record::*, SaveArray Record::*>
        mMember;
};
