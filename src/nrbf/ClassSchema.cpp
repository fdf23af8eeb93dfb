/*
 * Checks a class found in a stream against the expected one and works out where each expected
 * member stands. Match only gathers a record's names and types into parallel lists, views that
 * live as long as the call, and leaves the decision to MatchLayout.
 */
#include "nrbf/ClassSchema.h"

#include <algorithm>

namespace nrbf {

bool ClassSchema::Match(const ClassRecord& record, std::vector<size_t>& order,
                        std::string& error) const {
    std::vector<std::string_view> names;
    std::vector<std::optional<MemberType>> types;
    for (const Member& member : record.mMembers) {
        names.push_back(member.mName);
        types.push_back(member.mType);
    }
    return MatchLayout(record.mClassName, names, types, order, error);
}

bool ClassSchema::MatchLayout(std::string_view className, std::span<const std::string_view> names,
                              std::span<const std::optional<MemberType>> types,
                              std::vector<size_t>& order, std::string& error) const {
    if (className != mClassName) {
        error =
            "object is of class '" + std::string(className) + "', expected '" + mClassName + "'";
        return false;
    }
    order.assign(mMembers.size(), 0);
    for (size_t i = 0; i < mMembers.size(); ++i) {
        const ExpectedMember& wanted = mMembers[i];
        // Streams written by the matching class keep the declared order.
        size_t found = i;
        // The same index is tried first and the search runs only when it fails: expecting A, B
        // from a stream of X, A, B gives the order {1, 2}. A failed search yields names.size(),
        // which the next check takes as missing.
        if (found >= names.size() || names[found] != wanted.mName) {
            found = static_cast<size_t>(std::find(names.begin(), names.end(), wanted.mName) -
                                        names.begin());
        }
        if (found >= names.size()) {
            order[i] = MISSING;
            continue;
        }
        // An empty optional is unequal to each member type, so a member of an unsupported type is
        // refused too.
        if (types[found] != wanted.mType) {
            error = "member '" + wanted.mName + "' is " +
                    (types[found] ? MemberTypeName(*types[found]) : "of another type") +
                    ", expected " + MemberTypeName(wanted.mType);
            return false;
        }
        order[i] = found;
    }
    return true;
}

}  // namespace nrbf
