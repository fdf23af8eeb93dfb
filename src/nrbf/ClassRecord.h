#pragma once

#include <string>
#include <vector>

#include "nrbf/Member.h"

namespace nrbf {

// One serialized object of a plain class: its class name, the library that
// defines it and its members in stream order.
struct ClassRecord {
    std::string mClassName;
    std::string mLibraryName;
    std::vector<Member> mMembers;
};

}  // namespace nrbf
