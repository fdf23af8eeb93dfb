/*
 * Holds one constant row per dungeon and finds it by DungeonId. A row sets the base level, floor
 * theme and boss, and its weapon and armour gacha identifiers are what TrapManager passes on when
 * it draws equipment for a floor. ENDLESS and RANDOM carry theme ZERO, while the other rows fix
 * one.
 */
#include "game/data/DungeonParamMaster.h"

#include "game/data/MasterLookup.h"

namespace {
using D = DungeonId::ID;
using F = FloorTypeId::ID;
using M = MonsterId::ID;
using WG = WeaponGachaId::ID;
using AG = ArmorGachaId::ID;
}  // namespace

// clang-format off
constinit const std::array<DungeonParamData, 11> DungeonParamMaster::PARAM_MAP = {{
    {D::ZERO, "-", "－", 1, F::PLAIN, M::SLIME, WG::NORMAL, AG::NORMAL},
    {D::ENDLESS, "ＥＮＤＬＥＳＳ", "無限ダンジョン", 300, F::ZERO, M::SLIME, WG::NORMAL, AG::NORMAL},
    {D::RANDOM, "ＲＡＮＤＯＭ", "ランダムダンジョン", 1, F::ZERO, M::SLIME, WG::NORMAL, AG::NORMAL},
    {D::TUTORIAL, "ＴＵＴＯＲＩＡＬ", "チュートリアル", 1, F::PLAIN, M::CHAMELEON, WG::NORMAL, AG::NORMAL},
    {D::PLAIN, "ＰＬＡＩＮ", "平原", 5, F::PLAIN, M::WEREWOLF, WG::NORMAL, AG::NORMAL},
    {D::FOREST, "ＦＯＲＥＳＴ", "森林", 20, F::FOREST, M::CACTUSKING, WG::EARTH, AG::EARTH},
    {D::CAVE, "ＣＡＶＥ", "洞窟", 50, F::CAVE, M::MOLER, WG::DARK, AG::DARK},
    {D::WATERWAY, "ＷＡＴＥＲＷＡＹ", "水路", 80, F::WATERWAY, M::CLIONE, WG::WATER, AG::WATER},
    {D::TEMPLE, "ＴＥＭＰＬＥ", "神殿", 130, F::TEMPLE, M::ANUBIS, WG::LIGHT, AG::LIGHT},
    {D::VOLCANO, "ＶＯＬＣＡＮＯ", "火山", 180, F::VOLCANO, M::CERBERUS, WG::FIRE, AG::FIRE},
    {D::LUCIFER_PALACE, "ＬＵＣＩＦＥＲ　ＰＡＬＡＣＥ", "魔王城", 250, F::LUCIFER, M::LUCIFER, WG::LUCIFER, AG::LUCIFER},
}};
// clang-format on

const DungeonParamData& DungeonParamMaster::GetParam(DungeonId::ID id) {
    // An unknown identifier gets the ZERO row: level 1, PLAIN floors and SLIME as boss.
    return MasterLookup(PARAM_MAP, id);
}
