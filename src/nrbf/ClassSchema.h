#pragma once

#include <cstddef>
#include <optional>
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
// members in a stream are tolerated and a missing one is left at its
// default, as the .NET formatter does; one of another type is refused.
struct ClassSchema {
    // The place in `order` of an expected member the stream lacks.
    static constexpr size_t MISSING = static_cast<size_t>(-1);

    std::string mClassName;
    std::vector<ExpectedMember> mMembers;

    // Fills `order` with the index in record.mMembers of each expected member.
    // Returns false with a message in `error` when the record does not fit.
    bool Match(const ClassRecord& record, std::vector<size_t>& order, std::string& error) const;
    // The same over a class's name and its parallel member names and types
    // (none for a type no save member has).
    bool MatchLayout(std::string_view className, std::span<const std::string_view> names,
                     std::span<const std::optional<MemberType>> types, std::vector<size_t>& order,
                     std::string& error) const;
};

}  // namespace nrbf
