/*
 * Finds a member by exact name, giving the first match in stream order or null.
 */
#include "nrbf/ClassRecord.h"

namespace nrbf {

const Member* ClassRecord::FindMember(const std::string& name) const {
    for (const Member& member : mMembers) {
        if (member.mName == name) {
            return &member;
        }
    }
    return nullptr;
}

}  // namespace nrbf
