#pragma once

#include <string>
#include <vector>

#include "nrbf/ClassRecord.h"

namespace nrbf {

struct MemberSpec {
    std::string mName;
    MemberType mType;
};

// The class a caller expects: its name and the members it needs. Extra
// members in a stream are tolerated; a missing one or one of another type is not.
struct ClassSchema {
    std::string mClassName;
    std::vector<MemberSpec> mMembers;

    // Fills `ordered` with the record's member for each spec, in spec order.
    // Returns false with a message in `error` when the record does not fit.
    bool Match(const ClassRecord& record, std::vector<const Member*>& ordered,
               std::string& error) const;
};

}  // namespace nrbf
