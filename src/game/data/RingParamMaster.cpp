/*
 * Holds the fixed table of rings and hands out single rows by identifier. A row pairs English and
 * Japanese texts with two numbers: how many stored levels make one shown level, and the highest
 * stored level. Dividing the second by the first gives the highest shown level: 29997 / 3 and
 * 99990 / 10 both give 9999, while THIEFRING stops at 900 / 100 = 9. The table is
 * constant-initialised, so other static initialisers can read it whatever their order.
 */
#include "game/data/RingParamMaster.h"

#include "game/data/MasterLookup.h"

namespace {
using R = RingId::ID;
}  // namespace

// clang-format off
constinit const std::array<RingParamData, 20> RingParamMaster::PARAM_MAP = {{
    {R::ZERO, "ー", "ー", "－", "－", 1, 999},
    {R::POWERRING, "ＰＯＷＥＲＲＩＮＧ", "力の指輪", "PHYSICAL ATTACK UP", "物理攻撃力アップ", 3, 29997},
    {R::GUARDRING, "ＧＵＡＲＤＲＩＮＧ", "護りの指輪", "PHYSICAL DEFENSE UP", "物理防御力アップ", 3, 29997},
    {R::MAGICRING, "ＭＡＧＩＣＲＩＮＧ", "知力の指輪", "MAGIC ATTACK UP", "魔法攻撃力アップ", 3, 29997},
    {R::BLESSRING, "ＢＬＥＳＳＲＩＮＧ", "祈りの指輪", "MAGIC DEFENSE UP", "魔法防御力アップ", 3, 29997},
    {R::GOLDRING, "ＧＯＬＤＲＩＮＧ", "ゴールドリング", "COIN VALUE UP", "取得ゴールドアップ", 10, 99990},
    {R::LIFERING, "ＬＩＦＥＲＩＮＧ", "生命の指輪", "RECOVERY HP BY STAIRS", "フロア移動時にＨＰ回復", 1, 9999},
    {R::STAMINRING, "ＳＴＡＭＮＲＩＮＧ", "元気の指輪", "RECOVERY ST BY STAIRS", "フロア移動時にＳＴ回復", 1, 9999},
    {R::BLOODRING, "ＢＬＯＯＤＲＩＮＧ", "ヴァンパイアリング", "RECOVERY HP BY KILL", "敵を倒した時にＨＰ回復", 1, 9999},
    {R::THIEFRING, "ＴＨＩＥＦＲＩＮＧ", "盗賊の指輪", "DROP RATIO UP", "敵からのドロップ率アップ", 100, 900},
    {R::POISNRING, "ＰＯＩＳＮＲＩＮＧ", "解毒の指輪", "POISON DAMAGE REDUCTION", "毒の沼地でのダメージ軽減", 2, 19998},
    {R::WINGRING, "ＷＩＮＧＲＩＮＧ", "足軽の指輪", "STAMINA DAMAGE REDUCTION", "デコボコ道のＳＴ消費軽減", 2, 19998},
    {R::MONKRING, "ＭＯＮＫＲＩＮＧ", "舞踏家の指輪", "PHYSICAL ATK & DEF UP", "物理攻撃力＆防御力アップ", 6, 59994},
    {R::SAGERING, "ＳＡＧＥＲＩＮＧ", "賢者の指輪", "MAGIC ATK & DEF UP", "魔法攻撃力＆防御力アップ", 6, 59994},
    {R::BRAVERING, "ＢＲＡＶＥＲＩＮＧ", "英雄の指輪", "ATTACK & DEFENSE UP", "攻撃力＆防御力アップ", 10, 99990},
    {R::FIRERING, "ＦＩＲＥＲＩＮＧ", "炎の指輪", "FIRE ELEMENTAL ATK UP", "火属性攻撃力アップ", 2, 19998},
    {R::WATERRING, "ＷＡＴＥＲＲＩＮＧ", "水の指輪", "WATER ELEMENTAL ATK UP", "水属性攻撃力アップ", 2, 19998},
    {R::EARTHRING, "ＥＡＲＴＨＲＩＮＧ", "大地の指輪", "EARTH ELEMENTAL ATK UP", "地属性攻撃力アップ", 2, 19998},
    {R::LIGHTRING, "ＬＩＧＨＴＲＩＮＧ", "光の指輪", "LIGHT ELEMENTAL ATK UP", "光属性攻撃力アップ", 2, 19998},
    {R::DARKRING, "ＤＡＲＫＲＩＮＧ", "闇の指輪", "DARK ELEMENTAL ATK UP", "闇属性攻撃力アップ", 2, 19998},
}};
// clang-format on

const RingParamData& RingParamMaster::GetParam(RingId::ID id) {
    // The identifier serves as the row's position and mRingId is not compared, so rows must stay
    // in identifier order; two swapped rows would give the wrong ring without any error.
    return MasterLookup(PARAM_MAP, id);
}
