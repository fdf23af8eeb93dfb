#include "nrbf/ClassSchema.h"

namespace nrbf {

bool ClassSchema::Match(const ClassRecord& record, std::vector<size_t>& order,
                        std::string& error) const {
    if (record.mClassName != mClassName) {
        error = "object is of class '" + record.mClassName + "', expected '" + mClassName + "'";
        return false;
    }
    order.assign(mMembers.size(), 0);
    for (size_t i = 0; i < mMembers.size(); ++i) {
        const MemberSpec& spec = mMembers[i];
        // Streams written by the matching class keep the declared order.
        const Member* member = i < record.mMembers.size() && record.mMembers[i].mName == spec.mName
                                   ? &record.mMembers[i]
                                   : record.FindMember(spec.mName);
        if (member == nullptr) {
            error = "member '" + spec.mName + "' is missing";
            return false;
        }
        if (member->mType != spec.mType) {
            error = "member '" + spec.mName + "' is " + MemberTypeName(member->mType) +
                    ", expected " + MemberTypeName(spec.mType);
            return false;
        }
        order[i] = static_cast<size_t>(member - record.mMembers.data());
    }
    return true;
}

}  // namespace nrbf
