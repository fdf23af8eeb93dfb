/*
 * Builds a sound's resource path from a table whose order must match the enum, since only the
 * position links a name to its number.
 */
#include "game/ids/SoundId.h"

#include <array>

namespace {
// Indexed by the identifier's number; the files are written by tools/sfxgen.
constexpr std::array<const char*, static_cast<size_t>(SoundId::ID::NUM)> SOUND_FILE_NAMES = {
    "",
    "se_button",
    "se_cancel",
    "se_ng",
    "se_stairs",
    "se_step",
    "se_player_turn",
    "se_slash",
    "se_monster_death",
    "se_blow",
    "se_coin",
    "se_eat",
    "se_magic_fire",
    "se_magic_water",
    "se_magic_earth",
    "se_magic_light",
    "se_magic_dark",
    "se_player_death",
    "se_hungry",
    "se_equip",
    "se_miss",
    "se_spell",
    "se_poison",
    "se_shockwave",
    "se_earth_blade",
    "se_light_blade",
    "se_king_voice",
    "se_recovery",
    "se_upgrade",
    "se_good",
    "bgm_title",
    "bgm_dungeon",
    "bgm_boss",
    "bgm_field",
    "jingle_kill_boss",
};
}  // namespace

std::string SoundId::GetResourcePath(ID id) {
    const auto index = static_cast<size_t>(id);
    // SE_ZERO has a table slot, so it needs its own test; NUM, 35, equals the table size and fails
    // the second one. BGM_TITLE, 30, passes both and gives Sounds/bgm_title.
    if (index == 0 || index >= SOUND_FILE_NAMES.size()) {
        return "";
    }
    return std::string("Sounds/") + SOUND_FILE_NAMES[index];
}
