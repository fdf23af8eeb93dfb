/*
 * Holds the armor lists and hands the draw to FloorGacha, giving it the whole table, a list number
 * and HEROARMOR as the fallback. A floor theme is first turned into a list number and then follows
 * the same path as a direct request. Odds come from the lists alone, so adding, removing or
 * repeating an entry shifts the chance of every other piece in that list.
 */
#include "game/rules/ArmorGachaMaster.h"

#include "game/rules/FloorGacha.h"

namespace {
using A = ArmorId::ID;

// A single entry, so each draw from this list gives HEROARMOR.
constexpr A ZERO[] = {A::HEROARMOR};

// IRONARMOR stands here twice among 25 entries, which gives it 2 in 25 against 1 in 25 for the
// others.
constexpr ArmorId::ID NORMAL[] = {
    A::HEROARMOR, A::THIEFROBE, A::BATLEARMR, A::SHOGUN,    A::HUNTROBE,
    A::MAGICROBE, A::FABULOUS,  A::VESTMENT,  A::TWINTAIL,  A::GUNMAN,
    A::RAVER,     A::AFRO,      A::IRONARMOR, A::SUPERMAN,  A::MAID,
    A::RIBBON,    A::MILITARY,  A::RIDERSUIT, A::GEOMANCER, A::SILKHAT,
    A::IRONARMOR, A::SAMURAI,   A::MINSTREL,  A::TENGU,     A::LEAF};

// The last five entries, HEROARMOR to THIEFROBE, also close the WATER, EARTH, LIGHT and DARK
// lists. With 25 entries in each, those common pieces make up 5 in 25 of the draws.
constexpr ArmorId::ID FIRE[] = {
    A::GUNMAN,    A::FIGHTSUIT, A::AFRO,      A::DRAGOON,   A::ARABIAN,  A::ROBOT,     A::RIDERSUIT,
    A::COCK,      A::HEADBAND,  A::TROOPER,   A::OGREPANTS, A::SUPERMAN, A::IRONARMOR, A::BATLEARMR,
    A::WILDPANTS, A::CLOWN,     A::GHOSTROBE, A::EXPLORER,  A::APRON,    A::DWARF,     A::HEROARMOR,
    A::MAGICROBE, A::HUNTROBE,  A::RAVER,     A::THIEFROBE};

constexpr ArmorId::ID WATER[] = {
    A::NINJA,     A::MAID,      A::KAPPA,    A::PIRATE,   A::GEOMANCER, A::FROGSUIT, A::SQUIDRESS,
    A::RAINCOAT,  A::MERMAID,   A::FABULOUS, A::ALIEN,    A::APRON,     A::RIBBON,   A::SUMO,
    A::PRIEST,    A::BALLERINA, A::ONMYOJI,  A::HOCKEY,   A::WASHCLOTH, A::VESTMENT, A::HEROARMOR,
    A::MAGICROBE, A::HUNTROBE,  A::RAVER,    A::THIEFROBE};

constexpr ArmorId::ID EARTH[] = {
    A::SAMURAI,   A::HARDARMOR, A::WILDPANTS, A::MILITARY,  A::WOLFMAN,   A::LEAF,     A::HERMIT,
    A::CATEAR,    A::MOLE,      A::DWARF,     A::PRIMITIVE, A::PUMPKIN,   A::STRAWHAT, A::TIGERMASK,
    A::LIONSUIT,  A::CHICKEN,   A::TENGU,     A::WOOL,      A::BUNNYSUIT, A::CHINESE,  A::HEROARMOR,
    A::MAGICROBE, A::HUNTROBE,  A::RAVER,     A::THIEFROBE};

constexpr ArmorId::ID LIGHT[] = {
    A::BUNNYGIRL, A::SAGEROBE,  A::ACADEMIC,  A::MINSTREL, A::ANGELWING, A::PALADIN, A::PRINCESS,
    A::PROPHET,   A::PRIESTESS, A::HORNROBE,  A::ONMYOJI,  A::TONOSAMA,  A::PRIEST,  A::BALLERINA,
    A::SOLDIER,   A::SHOGUN,    A::FIGHTSUIT, A::HERMIT,   A::LIONSUIT,  A::CHICKEN, A::HEROARMOR,
    A::MAGICROBE, A::HUNTROBE,  A::RAVER,     A::THIEFROBE};

constexpr ArmorId::ID DARK[] = {
    A::GAMBLER,   A::VAMPIRE,   A::DEATHROBE, A::CLOWN,    A::SILKHAT,  A::DEVILHORN, A::DARKARMOR,
    A::GHOSTROBE, A::BLACKROBE, A::EXPLORER,  A::HOCKEY,   A::SUCCUBUS, A::WASHCLOTH, A::BONESUIT,
    A::PRISONER,  A::DEVILMAN,  A::MOLE,      A::NINJA,    A::PUMPKIN,  A::ALIEN,     A::HEROARMOR,
    A::MAGICROBE, A::HUNTROBE,  A::RAVER,     A::THIEFROBE};

// Also 25 entries, but without the five common pieces that close the lists above.
constexpr ArmorId::ID LUCIFER[] = {
    A::GAMBLER,  A::VAMPIRE,  A::DEATHROBE, A::DEVILHORN, A::DARKARMOR, A::SUCCUBUS,  A::BONESUIT,
    A::PRISONER, A::DEVILMAN, A::SOLDIER,   A::TWINTAIL,  A::ARABIAN,   A::HARDARMOR, A::TIGERMASK,
    A::CATEAR,   A::HORNROBE, A::DRAGOON,   A::TROOPER,   A::BLACKROBE, A::PALADIN,   A::TONOSAMA,
    A::PRINCESS, A::PROPHET,  A::PRIESTESS, A::CHINESE};
}  // namespace

// The position is the ArmorGachaId value, so the order here has to follow that enum.
constinit const std::array<std::span<const ArmorId::ID>, ArmorGachaMaster::GACHA_NUM>
    ArmorGachaMaster::PARAM_MAP = {ZERO, NORMAL, FIRE, WATER, EARTH, LIGHT, DARK, LUCIFER};

ArmorId::ID ArmorGachaMaster::GetGachaArmor(ArmorGachaId::ID id, int seed) {
    return FloorGacha::Draw(PARAM_MAP, static_cast<int>(id), A::HEROARMOR, seed);
}

// The number from FloorGacha is used as an ArmorGachaId, so its numbering has to agree with the
// order of PARAM_MAP.
ArmorId::ID ArmorGachaMaster::GetGachaArmorByFloorType(FloorTypeId::ID floorType, int seed) {
    return GetGachaArmor(static_cast<ArmorGachaId::ID>(FloorGacha::GetGachaNo(floorType)), seed);
}
