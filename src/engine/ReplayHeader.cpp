/*
 * Holds each byte of a name to an allow-list without slash, backslash or colon, so an accepted
 * name can't carry a path.
 */
#include "engine/ReplayHeader.h"

namespace engine {

bool ReplayHeader::IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || name[0] == '.') {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
