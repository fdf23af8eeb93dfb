/*
 * Gives the member types the names used in schema error messages.
 */
#include "nrbf/Member.h"

namespace nrbf {

const char* MemberTypeName(MemberType type) {
    switch (type) {
        case MemberType::String:
            return "string";
        case MemberType::Int32:
            return "int32";
        case MemberType::Bool:
            return "bool";
        case MemberType::Int32Array:
            return "int32[]";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace nrbf
