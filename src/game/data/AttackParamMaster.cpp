/*
 * Holds the fixed table of attacks and looks rows up by AttackId. Rows are filled by position, so
 * their values must follow the field order of AttackParamData. The families from SLASH to
 * SHOCKWAVE have six rows each, running NORMAL, FIRE, WATER, EARTH, LIGHT, DARK; the MAGIC and
 * blade families have five, without NORMAL. Reach is 1 for slash, sting, blow and blade rows, 2
 * for spears and shockwaves, 3 for MAGIC and 4 for shots and arrows. Shockwaves, MAGIC and blades
 * carry the magic flag, but only the MAGIC rows also set the magic-motion flag.
 */
#include "game/data/AttackParamMaster.h"

#include "game/data/MasterLookup.h"

namespace {
using K = AttackId::ID;
using E = ElementalId::ID;
using F = EffectId::ID;
using S = SoundId::ID;
}  // namespace

// clang-format off
constinit const std::array<AttackParamData, 53> AttackParamMaster::PARAM_MAP = {{
    {K::ZERO, "-", "-", 1, false, E::NORMAL, F::ZERO, S::SE_ZERO, false},
    {K::SLASHNORMAL, "SLASH", "斬撃", 1, false, E::NORMAL, F::SLASH_NORMAL, S::SE_SLASH, false},
    {K::SLASHFIRE, "SLASH", "斬撃", 1, false, E::FIRE, F::SLASH_FIRE, S::SE_SLASH, false},
    {K::SLASHWATER, "SLASH", "斬撃", 1, false, E::WATER, F::SLASH_WATER, S::SE_SLASH, false},
    {K::SLASHEARTH, "SLASH", "斬撃", 1, false, E::EARTH, F::SLASH_EARTH, S::SE_SLASH, false},
    {K::SLASHLIGHT, "SLASH", "斬撃", 1, false, E::LIGHT, F::SLASH_LIGHT, S::SE_SLASH, false},
    {K::SLASHDARK, "SLASH", "斬撃", 1, false, E::DARK, F::SLASH_DARK, S::SE_SLASH, false},
    {K::STINGNORMAL, "SLASH", "斬撃", 1, false, E::NORMAL, F::STING_NORMAL, S::SE_SLASH, false},
    {K::STINGFIRE, "SLASH", "斬撃", 1, false, E::FIRE, F::STING_FIRE, S::SE_SLASH, false},
    {K::STINGWATER, "SLASH", "斬撃", 1, false, E::WATER, F::STING_WATER, S::SE_SLASH, false},
    {K::STINGEARTH, "SLASH", "斬撃", 1, false, E::EARTH, F::STING_EARTH, S::SE_SLASH, false},
    {K::STINGLIGHT, "SLASH", "斬撃", 1, false, E::LIGHT, F::STING_LIGHT, S::SE_SLASH, false},
    {K::STINGDARK, "SLASH", "斬撃", 1, false, E::DARK, F::STING_DARK, S::SE_SLASH, false},
    {K::BLOWNORMAL, "BLOW", "打撃", 1, false, E::NORMAL, F::BLOW_NORMAL, S::SE_BLOW, false},
    {K::BLOWFIRE, "BLOW", "打撃", 1, false, E::FIRE, F::BLOW_FIRE, S::SE_BLOW, false},
    {K::BLOWWATER, "BLOW", "打撃", 1, false, E::WATER, F::BLOW_WATER, S::SE_BLOW, false},
    {K::BLOWEARTH, "BLOW", "打撃", 1, false, E::EARTH, F::BLOW_EARTH, S::SE_BLOW, false},
    {K::BLOWLIGHT, "BLOW", "打撃", 1, false, E::LIGHT, F::BLOW_LIGHT, S::SE_BLOW, false},
    {K::BLOWDARK, "BLOW", "打撃", 1, false, E::DARK, F::BLOW_DARK, S::SE_BLOW, false},
    {K::SPEARNORMAL, "SPEAR", "槍突き", 2, false, E::NORMAL, F::STING_NORMAL, S::SE_SLASH, false},
    {K::SPEARFIRE, "SPEAR", "槍突き", 2, false, E::FIRE, F::STING_FIRE, S::SE_SLASH, false},
    {K::SPEARWATER, "SPEAR", "槍突き", 2, false, E::WATER, F::STING_WATER, S::SE_SLASH, false},
    {K::SPEAREARTH, "SPEAR", "槍突き", 2, false, E::EARTH, F::STING_EARTH, S::SE_SLASH, false},
    {K::SPEARLIGHT, "SPEAR", "槍突き", 2, false, E::LIGHT, F::STING_LIGHT, S::SE_SLASH, false},
    {K::SPEARDARK, "SPEAR", "槍突き", 2, false, E::DARK, F::STING_DARK, S::SE_SLASH, false},
    {K::SHOTNORMAL, "SHOT", "射撃", 4, false, E::NORMAL, F::BLOW_NORMAL, S::SE_BLOW, false},
    {K::SHOTFIRE, "SHOT", "射撃", 4, false, E::FIRE, F::BLOW_FIRE, S::SE_BLOW, false},
    {K::SHOTWATER, "SHOT", "射撃", 4, false, E::WATER, F::BLOW_WATER, S::SE_BLOW, false},
    {K::SHOTEARTH, "SHOT", "射撃", 4, false, E::EARTH, F::BLOW_EARTH, S::SE_BLOW, false},
    {K::SHOTLIGHT, "SHOT", "射撃", 4, false, E::LIGHT, F::BLOW_LIGHT, S::SE_BLOW, false},
    {K::SHOTDARK, "SHOT", "射撃", 4, false, E::DARK, F::BLOW_DARK, S::SE_BLOW, false},
    {K::ARROWNORMAL, "ARROW", "矢", 4, false, E::NORMAL, F::STING_NORMAL, S::SE_BLOW, false},
    {K::ARROWFIRE, "FIRE ARROW", "炎の矢", 4, false, E::FIRE, F::STING_FIRE, S::SE_BLOW, false},
    {K::ARROWWATER, "WATER ARROW", "水の矢", 4, false, E::WATER, F::STING_WATER, S::SE_BLOW, false},
    {K::ARROWEARTH, "EARTH ARROW", "石の矢", 4, false, E::EARTH, F::STING_EARTH, S::SE_BLOW, false},
    {K::ARROWLIGHT, "LIGHT ARROW", "光の矢", 4, false, E::LIGHT, F::STING_LIGHT, S::SE_BLOW, false},
    {K::ARROWDARK, "DARK ARROW", "闇の矢", 4, false, E::DARK, F::STING_DARK, S::SE_BLOW, false},
    {K::SHOCKWAVENORMAL, "SHOCKWAVE", "衝撃波", 2, true, E::NORMAL, F::SHOCKWAVE_NORMAL, S::SE_SHOCKWAVE, false},
    {K::SHOCKWAVEFIRE, "SHOCKWAVE", "衝撃波", 2, true, E::FIRE, F::SHOCKWAVE_FIRE, S::SE_SHOCKWAVE, false},
    {K::SHOCKWAVEWATER, "SHOCKWAVE", "衝撃波", 2, true, E::WATER, F::SHOCKWAVE_WATER, S::SE_SHOCKWAVE, false},
    {K::SHOCKWAVEEARTH, "SHOCKWAVE", "衝撃波", 2, true, E::EARTH, F::SHOCKWAVE_EARTH, S::SE_SHOCKWAVE, false},
    {K::SHOCKWAVELIGHT, "SHOCKWAVE", "衝撃波", 2, true, E::LIGHT, F::SHOCKWAVE_LIGHT, S::SE_SHOCKWAVE, false},
    {K::SHOCKWAVEDARK, "SHOCKWAVE", "衝撃波", 2, true, E::DARK, F::SHOCKWAVE_DARK, S::SE_SHOCKWAVE, false},
    {K::MAGICFIRE, "FIRE", "ファイア", 3, true, E::FIRE, F::MAGIC_FIRE, S::SE_MAGIC_FIRE, true},
    {K::MAGICWATER, "WATER", "ウォータ", 3, true, E::WATER, F::MAGIC_WATER, S::SE_MAGIC_WATER, true},
    {K::MAGICEARTH, "EARTH", "アース", 3, true, E::EARTH, F::MAGIC_EARTH, S::SE_MAGIC_EARTH, true},
    {K::MAGICLIGHT, "FLASH", "フラッシュ", 3, true, E::LIGHT, F::MAGIC_LIGHT, S::SE_MAGIC_LIGHT, true},
    {K::MAGICDARK, "DARKBALL", "ダークネス", 3, true, E::DARK, F::MAGIC_DARK, S::SE_MAGIC_DARK, true},
    {K::HEATBLADE, "HEARTBLADE", "火炎斬り", 1, true, E::FIRE, F::HEAT_BLADE, S::SE_MAGIC_FIRE, false},
    {K::AQUABLADE, "AQUABLADE", "水冷斬り", 1, true, E::WATER, F::AQUA_BLADE, S::SE_MAGIC_WATER, false},
    {K::EARTHBLADE, "EARTHBLADE", "大地斬り", 1, true, E::EARTH, F::EARTH_BLADE, S::SE_EARTH_BLADE, false},
    {K::LIGHTBLADE, "LIGHTBLADE", "退魔斬り", 1, true, E::LIGHT, F::LIGHT_BLADE, S::SE_LIGHT_BLADE, false},
    {K::DARKBLADE, "DARKBLADE", "暗黒斬り", 1, true, E::DARK, F::DARK_BLADE, S::SE_MAGIC_DARK, false},
}};
// clang-format on

const AttackParamData& AttackParamMaster::GetParam(AttackId::ID id) {
    // The result refers into the constant table, so it stays valid for the whole run. HEATBLADE,
    // for example, yields reach 1, the magic flag set, element FIRE and the magic-motion flag
    // clear. An unknown identifier comes back as a plain adjacent NORMAL attack named "-", so a
    // caller that must tell the difference has to compare mAttackId. When adding a row, raise the
    // array size here and in the header: too many rows fail to compile, while a size left too
    // large fills the rest with zeroed rows whose names are null.
    return MasterLookup(PARAM_MAP, id);
}
