/*
 * Binds each save record's codec to its main and backup path, giving SaveStore what it needs to
 * write, check and recover that file.
 */
#include "game/save/SaveSlots.h"

#include "game/save/BoxManager.h"
#include "game/save/BoxSaveData.h"
#include "game/save/Global.h"

// Folder and name are joined as they stand; no separator is added between them.
SaveSlot SaveSlots::System(const std::string& folder) {
    return Of(SystemSaveData::Codec(), folder + Global::SYSTEM_SAVE_PATH,
              folder + Global::SYSTEM_SAVE_BK_PATH, SYSTEM_WHAT);
}

SaveSlot SaveSlots::Player(const std::string& folder) {
    return Of(PlayerSaveData::Codec(), folder + Global::PLAYER_SAVE_PATH,
              folder + Global::PLAYER_SAVE_BK_PATH, PLAYER_WHAT);
}

SaveSlot SaveSlots::Box(const std::string& folder) {
    return Of(BoxSaveData::Codec(), folder + BoxManager::BOX_SAVE_PATH,
              folder + BoxManager::BOX_SAVE_BK_PATH, BOX_WHAT);
}

// Recover goes through its slots in the order given, here system, player, box.
std::vector<SaveSlot> SaveSlots::All(const std::string& folder) {
    return {System(folder), Player(folder), Box(folder)};
}
