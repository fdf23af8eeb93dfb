#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/ClassRecord.h"

namespace nrbf {

struct ExpectedMember {
    std::string mName;
    MemberType mType;
};

// The class a caller expects: its name and the members it needs. Extra
// members in a stream are tolerated; a missing one or one of another type is not.
struct ClassSchema {
    std::string mClassName;
    std::vector<ExpectedMember> mMembers;

    // Fills `order` with the index in record.mMembers of each expected member.
    // Returns false with a message in `error` when the record does not fit.
    bool Match(const ClassRecord& record, std::vector<size_t>& order, std::string& error) const;
    // The same over a class's name and its parallel member names and types.
    bool MatchLayout(std::string_view className, std::span<const std::string_view> names,
                     std::span<const MemberType> types, std::vector<size_t>& order,
                     std::string& error) const;
};

}  // namespace nrbf
