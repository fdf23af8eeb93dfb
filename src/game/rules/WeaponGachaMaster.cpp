/*
 * Holds the weapon lotteries and picks one weapon from them by seed. A floor type is first mapped
 * to a lottery number, and FloorGacha::Draw then turns the seed into a position in the matching
 * list. A weapon listed twice takes up two positions. Because a seed leads to a position and not
 * to a weapon, reordering, adding or removing entries changes what existing seeds yield.
 */
#include "game/rules/WeaponGachaMaster.h"

#include "game/rules/FloorGacha.h"

namespace {
using W = WeaponId::ID;

// With a single entry every seed gives LONGSWORD, the same weapon as the fallback in
// GetGachaWeapon.
constexpr W ZERO[] = {W::LONGSWORD};

// Each of the 49 weapons is listed once. Floor types ZERO, PLAIN and LUCIFER draw from here, and
// so does a floor type past the end of FloorGacha's table.
constexpr WeaponId::ID NORMAL[] = {
    W::LONGSWORD, W::AXE,       W::BROADSWORD, W::FLAMBERGE, W::AQUASABER, W::SOILBLADE,
    W::EXCALIBUR, W::DARKSWORD, W::KNIFE,      W::SALAMANDR, W::AQUACUTER, W::LEAFCUTER,
    W::ORIHALCUM, W::ASSASSINS, W::RAPIER,     W::HAMMER,    W::VOLCANO,   W::ICEBLOCK,
    W::WODHAMMER, W::GLDHAMMER, W::DEVILROCK,  W::CLUB,      W::FLAIL,     W::SPEAR,
    W::HEATLANCE, W::AQUALANCE, W::VINEEDGE,   W::MONKSTAFF, W::GAIBOLGA,  W::POLESWORD,
    W::BOW,       W::HEATBOW,   W::AQUABOW,    W::EARTHBOW,  W::LIGHTBOW,  W::DARKBOW,
    W::STAFF,     W::FIREROD,   W::AQUAROD,    W::LEAFROD,   W::MAGICROD,  W::BLACKROD,
    W::DICE,      W::LANTHANUM, W::BOOK,       W::STONE,     W::GOLDDICE,  W::BLACKDICE,
    W::SHURIKEN};

// Used for VOLCANO floors. LONGSWORD, BROADSWORD, CLUB and STAFF stand in NORMAL as well, so
// drawing one of them does not tell which lottery was used.
constexpr WeaponId::ID FIRE[] = {
    W::FLAMBERGE, W::FIRESABER,  W::DRAGONWING, W::SALAMANDR, W::TURKEY,       W::FIRETACT,
    W::VOLCANO,   W::FRYINGPAN,  W::ODEN,       W::TAKOYAKI,  W::HEATLANCE,    W::SCORPION,
    W::HEATBOW,   W::PISTOL,     W::BAZOOKA,    W::SHOTGUN,   W::FIREROD,      W::FIREORB,
    W::LANTHANUM, W::REDSCROLL,  W::POLEGLOBE,  W::LONGSWORD, W::CARVINGKNIFE, W::BIGFORK,
    W::BIGKNIFE,  W::STONEROD,   W::DRAGONFLY,  W::SUNROD,    W::RUYIBANG,     W::BUSTERSWORD,
    W::IRONCLAW,  W::BROADSWORD, W::CLUB,       W::STAFF};

// Used for WATERWAY floors. STAFF stands here twice and so holds 2 of the 35 entries.
constexpr WeaponId::ID WATER[] = {
    W::AQUASABER, W::DUCK,       W::PARASOL,      W::AQUACUTER, W::AQUATACT,  W::TOOTHBRUSH,
    W::ICEBLOCK,  W::FROZENFISH, W::CRABCLUB,     W::OCTOPUS,   W::AQUALANCE, W::SQUID,
    W::UMBRELLA,  W::INJECTOR,   W::SHAWUJING,    W::AQUABOW,   W::WATERGUN,  W::AQUAROD,
    W::AQUAORB,   W::BLUESCROLL, W::CARVINGKNIFE, W::HOOK,      W::BIGFORK,   W::BIGKNIFE,
    W::FLAIL,     W::STAFF,      W::BOUQUET,      W::FLOWERROD, W::CROSS,     W::MAGICDICE,
    W::HULBERT,   W::RAPIER,     W::DICE,         W::FRYINGPAN, W::STAFF};

// Used for FOREST floors. With 38 entries it is the longest of the elemental lists, so one entry
// weighs the least here.
constexpr WeaponId::ID EARTH[] = {
    W::SOILBLADE, W::BRANCH,   W::BUGNET,    W::BOUQUET,   W::PICKAXE,   W::GREENONION,
    W::LEAFCUTER, W::CARROT,   W::EARTHTACT, W::ROSE,      W::WODHAMMER, W::CACTUS,
    W::STONEAXE,  W::VINEEDGE, W::SHOVEL,    W::BAMBOO,    W::TREESPEAR, W::LOG,
    W::HERCULES,  W::EARTHBOW, W::LEAFROD,   W::FLOWERROD, W::STONEROD,  W::FOXTAIL,
    W::SNAKEROD,  W::STONE,    W::BRICK,     W::SLATE,     W::EARTHORB,  W::GREENSCROLL,
    W::SAW,       W::SCISSORS, W::DRILL,     W::GOLFCLUB,  W::GIRAFFE,   W::DRAGONFLY,
    W::RICEBALL,  W::STAFF};

// Used for TEMPLE floors.
constexpr WeaponId::ID LIGHT[] = {
    W::EXCALIBUR, W::LIGHTSABER, W::ANCIENTSWORD, W::CROSS,     W::ORIHALCUM, W::ELECKNIFE,
    W::STUNGUN,   W::RATTLE,     W::GLDHAMMER,    W::CANDY,     W::MONKSTAFF, W::PARTISAN,
    W::LIGHTBOW,  W::LASERGUN,   W::ANGELBOW,     W::MAGICROD,  W::SUNROD,    W::GODROD,
    W::ANGELROD,  W::GOLDDICE,   W::GOLDCARD,     W::LIGHTORB,  W::STAR,      W::BUNNYBALL,
    W::CUTLASS,   W::KOTETSU,    W::FAN,          W::BEAR,      W::BIGHAMMER, W::RUYIBANG,
    W::PENCIL,    W::HULBERT,    W::TRUMPET,      W::MAGICDICE, W::STAFF};

// Used for CAVE floors.
constexpr WeaponId::ID DARK[] = {
    W::DARKSWORD, W::BLOODSWORD, W::SCYTHE,      W::ASSASSINS,    W::DEVILROCK, W::GAIBOLGA,
    W::BONESPEAR, W::LONGINUS,   W::DARKBOW,     W::BONEROD,      W::MOONROD,   W::BLACKROD,
    W::STUPA,     W::DEVILROD,   W::BLACKDICE,   W::FUMASHURIKEN, W::EYEBALL,   W::DARKORB,
    W::SKULL,     W::SICKLE,     W::BUSTERSWORD, W::IRONCLAW,     W::TONFA,     W::BROOM,
    W::NEEDLE,    W::MEGAPHONE,  W::DART,        W::MOONRING,     W::TRUMP,     W::AXE,
    W::KNIFE,     W::SHURIKEN,   W::PICKAXE,     W::HAMMER,       W::STAFF};

// No floor type maps to this list, not even LUCIFER, so a caller has to ask for its lottery number
// directly.
constexpr WeaponId::ID LUCIFER[] = {
    W::BIGHAMMER, W::BLOODSWORD,   W::SCYTHE,   W::ASSASSINS, W::SPEAR,    W::GAIBOLGA,
    W::BONESPEAR, W::NEEDLE,       W::INJECTOR, W::LONGINUS,  W::MOONROD,  W::BLACKROD,
    W::STUPA,     W::DEVILROD,     W::SCORPION, W::SHAWUJING, W::EYEBALL,  W::PISTOL,
    W::SKULL,     W::SICKLE,       W::FIREORB,  W::AQUAORB,   W::EARTHORB, W::LIGHTORB,
    W::DARKORB,   W::FIREROD,      W::AQUAROD,  W::LEAFROD,   W::MAGICROD, W::BONEROD,
    W::DART,      W::ANCIENTSWORD, W::CUTLASS,  W::KOTETSU,   W::STAFF};
}  // namespace

// The position in this array is the lottery number, so the order must follow WeaponGachaId. The
// spans only view the arrays above, which live as long as the program, and constinit has the table
// ready before any dynamic initialiser runs. Draw indexes a list without testing for emptiness, so
// every slot needs at least one entry.
constinit const std::array<std::span<const WeaponId::ID>, WeaponGachaMaster::GACHA_NUM>
    WeaponGachaMaster::PARAM_MAP = {ZERO, NORMAL, FIRE, WATER, EARTH, LIGHT, DARK, LUCIFER};

// A number outside the table, negative ones included, gives LONGSWORD.
WeaponId::ID WeaponGachaMaster::GetGachaWeapon(WeaponGachaId::ID id, int seed) {
    return FloorGacha::Draw(PARAM_MAP, static_cast<int>(id), W::LONGSWORD, seed);
}

// FOREST, for example, maps to EARTH, and the seed then picks from that list.
WeaponId::ID WeaponGachaMaster::GetGachaWeaponByFloorType(FloorTypeId::ID floorType, int seed) {
    return GetGachaWeapon(static_cast<WeaponGachaId::ID>(FloorGacha::GetGachaNo(floorType)), seed);
}
