/*
 * Names the model by switch; OWNER uses the file called smith.
 */
#include "game/ids/MobId.h"

std::string MobId::GetFileName(ID id) {
    switch (id) {
        case ID::KING:
            return "king";
        case ID::OWNER:
            return "smith";
        default:
            return "";
    }
}
