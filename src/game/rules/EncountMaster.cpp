/*
 * Chooses which monsters appear, from one ordered list per dungeon. In a normal dungeon the floor
 * number slides a small window along the list, so the order of entries is the order of appearance
 * and the length is also the number of floors. Floors chosen by theme draw from the whole list of
 * a matching dungeon, and their boss comes from a parallel table. Draws take a seed from the
 * caller and go through RandomManager.
 */
#include "game/rules/EncountMaster.h"

#include <algorithm>
#include <cstdint>

#include "game/frame/RandomManager.h"

namespace {
using M = MonsterId::ID;

// In this and the lists below, earlier entries appear on shallower floors. Inserting one shifts
// all later monsters a floor deeper and adds a floor to the dungeon.
constexpr MonsterId::ID TUTORIAL[] = {M::RAT, M::GREENSLIME, M::GOBLIN, M::GOBLINMAGE};

// Ten entries, so GetLastFloorNum gives 10 for this dungeon.
constexpr MonsterId::ID PLAIN[] = {M::BABYBEAST, M::DOG,     M::RABBIT,       M::BEAST,
                                   M::NECKBEAR,  M::BITEDOG, M::GOBLINKNIGHT, M::GOBLINLORD,
                                   M::NEEDLER,   M::TONO};

constexpr MonsterId::ID FOREST[] = {M::GREENSLIME, M::BITEGRASS, M::BAMBOON,      M::GOBLIN,
                                    M::PINKMUSH,   M::STUMP,     M::GIRAFFEE,     M::HERCULES,
                                    M::THORN,      M::BUGPAWN,   M::SWINGFLOWER,  M::EARTHSNAKE,
                                    M::BEAVER,     M::GREENMUSH, M::RADISHKNIGHT, M::RUSHLIZARD,
                                    M::POORSLIME,  M::GIANTMUD,  M::SERPENT,      M::MANEATER};

constexpr MonsterId::ID CAVE[] = {M::BAT,         M::SKULLBUG,   M::GOBLINMAGE,   M::SKELETON,
                                  M::LEECHY,      M::MISTERFACE, M::BLACKBUS,     M::MINIDEVIL,
                                  M::NECROMANCER, M::BLACKMUSH,  M::BADSLIME,     M::GOLEM,
                                  M::EYEMAN,      M::GHOST,      M::POISONSLIME,  M::MUMMY,
                                  M::PUMPKINHEAD, M::ZOMBIE,     M::BALLOONGHOST, M::DEVILSOLDIER};

constexpr MonsterId::ID WATERWAY[] = {
    M::RAT,      M::SLIME,    M::TADPOLE,  M::FROGMAN,     M::POORFISH,  M::CAT,       M::JELLYFISH,
    M::SHELLMET, M::FROSTEYE, M::SQUID,    M::OCTOPUS,     M::AMMONITE,  M::DARTSFISH, M::SAHUAGIN,
    M::MERMAN,   M::UNDINE,   M::WATERBUG, M::LIQUIDSLIME, M::AQUADRAKE, M::BATTLECRAB};

constexpr MonsterId::ID TEMPLE[] = {M::EARSLIME,   M::HARPY,     M::UNICORN,     M::EASTER,
                                    M::CHICKEN,    M::BUTTERFLY, M::SHEEPMAN,    M::WISP,
                                    M::GUMBUNNY,   M::GOLDPILE,  M::GOLDKNIGHT,  M::FAIRY,
                                    M::ANGELSLIME, M::TOTEM,     M::SWORDKEEPER, M::GRIFFON,
                                    M::WHITEBIRD,  M::SKYDRAGON, M::DHARMA,      M::ELEPHANT};

constexpr MonsterId::ID VOLCANO[] = {M::HEATSLIME,  M::BABYDRAGON, M::FLAME,       M::SCORPION,
                                     M::BLAZEHORSE, M::CHIMERA,    M::CANDLEMAN,   M::FIREBALL,
                                     M::PANICBIRD,  M::HEATWING,   M::LIGHTER,     M::BITEDOG,
                                     M::GASCLOUD,   M::MINOTAUR,   M::FRIEDSHRIMP, M::PHOENIX,
                                     M::FIRELIZARD, M::HYDRA,      M::SALAMANDER,  M::ASURA};

// Fifty entries, against twenty in each of the lists from FOREST to VOLCANO, so this dungeon runs
// to floor 50.
constexpr MonsterId::ID LUCIFER_PALACE[] = {
    M::MANDRAGORA,  M::FLYEYE,    M::REDOGRE,     M::BLUEOGRE,    M::SKULLKNIGHT, M::SKULLDRAGON,
    M::SATAN,       M::BEHEMOTH,  M::LIONEL,      M::BORGANUS,    M::CYCLOPS,     M::KILLERBEE,
    M::DRAKE,       M::LIZARDMAN, M::CORALKNIGHT, M::SLIMEKING,   M::VENOMSLIME,  M::BEELZEBUB,
    M::MUDMAN,      M::MEDUSA,    M::WONDERFRUIT, M::WOODENPIECE, M::CACTUS,      M::WYVERN,
    M::ARCDAEMON,   M::BOMBOY,    M::GIANTROCK,   M::SANDWORM,    M::IRONKNIGHT,  M::LAMIA,
    M::SNAKEDRAGON, M::BANDIT,    M::SEASNAKE,    M::DAGON,       M::MERDINE,     M::CLAYMAN,
    M::CHICKKNIGHT, M::PROPELLER, M::ROBOT,       M::AHRIMAN,     M::BERSERKER,   M::DARKKNIGHT,
    M::DEATH,       M::VAMPIRE,   M::REPTILE,     M::PENEM,       M::GHOSTKNIGHT, M::DEVILSOLDIER,
    M::STICKSLIME,  M::LEVIATHAN};

// Endless floors borrow the lists of the themed dungeons.
constexpr std::array<DungeonId::ID, static_cast<size_t>(FloorTypeId::ID::NUM)> FLOOR_DUNGEONS = {
    DungeonId::ID::PLAIN,   DungeonId::ID::PLAIN,          DungeonId::ID::FOREST,
    DungeonId::ID::CAVE,    DungeonId::ID::WATERWAY,       DungeonId::ID::TEMPLE,
    DungeonId::ID::VOLCANO, DungeonId::ID::LUCIFER_PALACE,
};

// Indexed by floor type like FLOOR_DUNGEONS, so the two tables must keep the same order. The first
// two themes share the PLAIN list but have different bosses.
constexpr std::array<M, static_cast<size_t>(FloorTypeId::ID::NUM)> FLOOR_BOSSES = {
    M::CHAMELEON, M::WEREWOLF, M::CACTUSKING, M::MOLER,
    M::CLIONE,    M::ANUBIS,   M::CERBERUS,   M::LUCIFER,
};

// An identifier outside the table gives an empty list; a negative one becomes a huge size_t in the
// cast and fails the same test.
std::span<const M> ListOf(DungeonId::ID dungeon) {
    const auto index = static_cast<size_t>(dungeon);
    return index < EncountMaster::PARAM_MAP.size() ? EncountMaster::PARAM_MAP[index]
                                                   : std::span<const M>();
}

// An unknown floor type falls back to index 0, so both tables can be read without a further check.
size_t FloorTypeIndex(FloorTypeId::ID floorType) {
    const auto index = static_cast<size_t>(floorType);
    return index < FLOOR_DUNGEONS.size() ? index : 0;
}
}  // namespace

// The position is the DungeonId value. The first three have no list of their own, and callers that
// may meet them have to handle an empty span.
constinit const std::array<std::span<const MonsterId::ID>, static_cast<size_t>(DungeonId::ID::NUM)>
    EncountMaster::PARAM_MAP = {
        std::span<const M>(),  // ZERO
        std::span<const M>(),  // ENDLESS
        std::span<const M>(),  // RANDOM
        TUTORIAL,
        PLAIN,
        FOREST,
        CAVE,
        WATERWAY,
        TEMPLE,
        VOLCANO,
        LUCIFER_PALACE,
};

// One draw is compared with rising limits, so at most one special monster results. For a uniform
// draw from 0 to 1 that is 0.5% ROADRUNNER, 0.5% PUDDINGSLIME and 0.25% MIMIC; ZERO means no
// special monster.
MonsterId::ID EncountMaster::GetMonsterBySpecial(int seed) {
    const float r = RandomManager::Instance().GetRandBySeed(seed);
    if (r < 0.005f) {
        return M::ROADRUNNER;
    }
    if (r < 0.01f) {
        return M::PUDDINGSLIME;
    }
    if (r < 0.0125f) {
        return M::MIMIC;
    }
    return M::ZERO;
}

std::span<const M> EncountMaster::GetMonstersOfFloor(DungeonId::ID dungeon, int floor) {
    const std::span<const M> list = ListOf(dungeon);
    if (list.empty()) {
        return list;
    }
    // Widened: a floor number read from a damaged save may sit at either end of int.
    const int64_t length = static_cast<int64_t>(list.size());
    // The window covers the floor's own entry and its neighbours. In a list of 20, floor 5 gives
    // indices 3 to 5, floor 1 gives 0 and 1, and floor 20 gives 18 and 19. Beyond the end only the
    // last entry remains, and at zero or below only the first.
    const int64_t low = std::clamp<int64_t>(static_cast<int64_t>(floor) - 2, 0, length - 1);
    // The lower bound of low + 1 keeps at least one entry in the window; it cannot pass length,
    // because low is at most length - 1.
    const int64_t high = std::clamp<int64_t>(static_cast<int64_t>(floor) + 1, low + 1, length);
    return list.subspan(static_cast<size_t>(low), static_cast<size_t>(high - low));
}

// SLIME stands in for a dungeon without a list, so a monster always comes back.
MonsterId::ID EncountMaster::GetMonsterByDungeon(DungeonId::ID dungeon, int floor, int seed) {
    const std::span<const M> choices = GetMonstersOfFloor(dungeon, floor);
    if (choices.empty()) {
        return M::SLIME;
    }
    const std::span<const M> list = ListOf(dungeon);
    // The window is a part of the same array, so the pointer difference is its starting index. For
    // floor 5 of 20 the draw gets the bounds 3 and 6, the second being one past the window.
    const auto low = static_cast<int>(choices.data() - list.data());
    return list[RandomManager::Instance().GetIntRandBySeed(
        low, low + static_cast<int>(choices.size()), seed)];
}

// The floor number plays no part here: any entry of the theme's list may come up. No empty check
// is needed, as FLOOR_DUNGEONS names only dungeons that have a list.
MonsterId::ID EncountMaster::GetMonsterByFloorType(FloorTypeId::ID floorType, int seed) {
    const std::span<const M> list = ListOf(FLOOR_DUNGEONS[FloorTypeIndex(floorType)]);
    return list[RandomManager::Instance().GetIntRandBySeed(0, static_cast<int>(list.size()), seed)];
}

// The list length doubles as the depth; a dungeon without a list counts as one floor.
int EncountMaster::GetLastFloorNum(DungeonId::ID dungeon) {
    const std::span<const M> list = ListOf(dungeon);
    return list.empty() ? 1 : static_cast<int>(list.size());
}

// Nothing is drawn: the theme alone decides the boss, so the same floor type gives the same one
// each time.
MonsterId::ID EncountMaster::GetRandomBoss(FloorTypeId::ID floorType) {
    return FLOOR_BOSSES[FloorTypeIndex(floorType)];
}
