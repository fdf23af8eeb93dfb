/*
 * Holds the table of weapons and turns one row of it into a voxel model. Entries hands out the
 * table, and a row is passed to Build. Dice are set voxel by voxel in BuildDie; other shapes are
 * drawn as a picture of letters, have letters swapped for certain pairs of element and shape, and
 * are then extruded with the colours from WeaponKey and the thickness from DepthOf. The swaps must
 * come before the extrusion, because that is where the letters meet their colours.
 */
#include "WeaponRecipes.h"

#include "ColourKey.h"
#include "Extruder.h"

namespace voxgen {

namespace {

using E = Element;
using C = WeaponClass;
using S = WeaponShape;

// Gives each letter of a drawing its colour. Only M, m, E, e and l depend on the element, which is
// why Build has to swap letters to tint wood or iron. Case matters: H and h are a colour and its
// darker tone, but P and p are pink and purple.
ColourKey WeaponKey(Element element) {
    const ElementColours& el = ColoursOf(element);
    const Rgb steel = Rgb::Hex(0xC9CED8);
    // Normal blades stay plain steel; other elements mix in their main colour, so salamandr and
    // aquacuter differ although both use the Knife drawing. 'm' is shaded from this result and
    // follows the tint.
    const Rgb blade = element == Element::Normal ? steel : steel.Mix(el.mMain, 0.45f);
    return ColourKey{{'M', blade},
                     {'m', blade.Shade(0.7f)},
                     {'W', Rgb::Hex(0xF4F6FA)},
                     {'E', el.mMain},
                     {'e', el.mDark},
                     {'l', el.mLight},
                     {'H', Rgb::Hex(0x7A4A22)},
                     {'h', Rgb::Hex(0x52301A)},
                     {'G', Rgb::Hex(0xE8B830)},
                     {'g', Rgb::Hex(0xA07818)},
                     {'K', Rgb::Hex(0x202028)},
                     {'w', Rgb::Hex(0xE8E2D0)},
                     {'T', Rgb::Hex(0xC8955A)},
                     {'t', Rgb::Hex(0x8A6034)},
                     {'R', Rgb::Hex(0xE03030)},
                     {'r', Rgb::Hex(0x901C1C)},
                     {'O', Rgb::Hex(0xF08A20)},
                     {'Y', Rgb::Hex(0xF8D838)},
                     {'N', Rgb::Hex(0x48B048)},
                     {'n', Rgb::Hex(0x2A7030)},
                     {'P', Rgb::Hex(0xF48CC0)},
                     {'p', Rgb::Hex(0x7A3AA8)},
                     {'B', Rgb::Hex(0x4A90E0)},
                     {'b', Rgb::Hex(0x24508C)},
                     {'S', Rgb::Hex(0x9098A8)},
                     {'s', Rgb::Hex(0x5A6070)},
                     {'C', Rgb::Hex(0xF0D8B0)}};
}

// Dice are real cubes with pips on every face; the colour follows the element.
VoxModel BuildDie(Element element) {
    // Face and pip are chosen together, since the pips show only by contrast. These defaults are
    // what a Normal die keeps.
    Rgb face = Rgb::Hex(0xF4F4F0);
    Rgb pip = Rgb::Hex(0x202028);
    if (element == Element::Light) {
        face = Rgb::Hex(0xE8B830);
    } else if (element == Element::Dark) {
        // The default pip has this same value and would vanish on the face, so the pip colour is
        // reversed too.
        face = Rgb::Hex(0x202028);
        pip = Rgb::Hex(0xF4F4F0);
    } else if (element != Element::Normal) {
        // The pips stay dark here, so the face needs a light tone for them to show.
        face = ColoursOf(element).mLight;
    }
    // Indices run from 0 to 4 with 2 as the exact middle. The pip positions 1, 2 and 3 and the 4 -
    // i below are written for this size, so changing N means reworking them.
    constexpr int N = 5;
    VoxModel die(N, N, N);
    // The fill comes first because the pips replace voxels of its outer layer; filling later would
    // wipe them out.
    die.FillBox(0, 0, 0, N - 1, N - 1, N - 1, face);
    // Each pass adds one pip to a pair. For i = 1 the top gets (1, 1, 4) and the front (0, 1, 3);
    // for i = 3 they get (3, 3, 4) and (0, 3, 1).
    for (int i : {1, 3}) {
        die.Set(i, i, N - 1, pip);  // top: two
        die.Set(0, i, 4 - i, pip);  // front: two diagonal
        // Does not use i, so the second pass writes the same voxel again and the face still has
        // one pip.
        die.Set(2, 0, 2, pip);      // side: one
        die.Set(i, N - 1, i, pip);
        die.Set(N - 1, i, i, pip);
    }
    // Joins (4, 1, 1) and (4, 3, 3) from the loop, so the back shows three pips in a diagonal.
    die.Set(N - 1, 2, 2, pip);
    die.Set(2, 2, 0, pip);
    return die;
}

// Picks the thickness for the extruder. The shape is tested before the class, so a shape listed
// here is 4 thick even in a hammer row: fireorb gives 4, club 3 and longsword 2. A new shape falls
// silently into the default, so list it here if it should be thicker.
int DepthOf(const WeaponEntry& entry) {
    switch (entry.mShape) {
        case S::Orb:
        case S::Stone:
        case S::Eyeball:
        case S::RiceBall:
        case S::Skull:
        case S::BunnyBall:
        case S::Star:
            return 4;
        default:
            return entry.mClass == C::Hammer ? 3 : 2;
    }
}

}  // namespace

// The vector is built on the first call and kept until the program ends, so later calls return the
// same object and references to its rows stay valid.
const std::vector<WeaponEntry>& WeaponRecipes::Entries() {
    // Build ignores the name and uses the class only for thickness. Rows that agree in element,
    // class and shape therefore give identical models, as dice and magicdice do, or fireorb and
    // lanthanum.
    static const std::vector<WeaponEntry> entries = {
        {"zero", E::Normal, C::Sword, S::Fist},  // bare hands
        {"longsword", E::Normal, C::Sword, S::Sword},
        {"flamberge", E::Fire, C::Sword, S::WavySword},
        {"aquasaber", E::Water, C::Sword, S::Saber},
        {"soilblade", E::Earth, C::Sword, S::BroadSword},
        {"excalibur", E::Light, C::Sword, S::HolySword},
        {"darksword", E::Dark, C::Sword, S::Sword},
        {"axe", E::Normal, C::Sword, S::Axe},
        {"branch", E::Earth, C::Sword, S::Branch},
        {"bugnet", E::Earth, C::Sword, S::BugNet},
        {"bouquet", E::Earth, C::Sword, S::Bouquet},
        {"pickaxe", E::Earth, C::Sword, S::PickAxe},
        {"cutlass", E::Normal, C::Sword, S::Saber},
        {"sickle", E::Normal, C::Sword, S::Sickle},
        {"saw", E::Normal, C::Sword, S::Saw},
        {"duck", E::Water, C::Sword, S::DuckBeak},
        {"parasol", E::Water, C::Sword, S::Parasol},
        {"broadsword", E::Normal, C::Sword, S::BroadSword},
        {"lightsaber", E::Light, C::Sword, S::LightSaber},
        {"ancientsword", E::Light, C::Sword, S::HolySword},
        {"firesaber", E::Fire, C::Sword, S::Saber},
        {"greenonion", E::Earth, C::Sword, S::Leek},
        {"dragonwing", E::Fire, C::Sword, S::DragonWing},
        {"bloodsword", E::Dark, C::Sword, S::WavySword},
        {"bustersword", E::Normal, C::Sword, S::BusterSword},
        {"scythe", E::Dark, C::Sword, S::Scythe},
        {"kotetsu", E::Normal, C::Sword, S::Katana},
        {"cross", E::Light, C::Sword, S::Cross},
        {"knife", E::Normal, C::Knife, S::Knife},
        {"salamandr", E::Fire, C::Knife, S::Knife},
        {"aquacuter", E::Water, C::Knife, S::Knife},
        {"leafcuter", E::Earth, C::Knife, S::Knife},
        {"orihalcum", E::Light, C::Knife, S::Knife},
        {"assassins", E::Dark, C::Knife, S::Knife},
        {"ironclaw", E::Normal, C::Knife, S::Claw},
        {"elecknife", E::Light, C::Knife, S::ElecKnife},
        {"carvingknife", E::Normal, C::Knife, S::CarvingKnife},
        {"turkey", E::Fire, C::Knife, S::Drumstick},
        {"hook", E::Normal, C::Knife, S::Hook},
        {"carrot", E::Earth, C::Knife, S::Carrot},
        {"firetact", E::Fire, C::Knife, S::Tentacle},
        {"aquatact", E::Water, C::Knife, S::Tentacle},
        {"earthtact", E::Earth, C::Knife, S::Tentacle},
        {"toothbrush", E::Water, C::Knife, S::Toothbrush},
        {"stungun", E::Light, C::Knife, S::StunGun},
        {"rattle", E::Light, C::Knife, S::Rattle},
        {"scissors", E::Normal, C::Knife, S::Scissors},
        {"tonfa", E::Normal, C::Knife, S::Tonfa},
        {"rose", E::Earth, C::Knife, S::Rose},
        {"fan", E::Normal, C::Knife, S::Fan},
        {"rapier", E::Normal, C::Knife, S::Rapier},
        {"drill", E::Normal, C::Knife, S::Drill},
        {"hammer", E::Normal, C::Hammer, S::Hammer},
        {"club", E::Normal, C::Hammer, S::Club},
        {"volcano", E::Fire, C::Hammer, S::LavaRock},
        {"iceblock", E::Water, C::Hammer, S::IceBlock},
        {"wodhammer", E::Earth, C::Hammer, S::WoodHammer},
        {"gldhammer", E::Light, C::Hammer, S::Hammer},
        {"devilrock", E::Dark, C::Hammer, S::DevilRock},
        {"flail", E::Normal, C::Hammer, S::Flail},
        {"candy", E::Light, C::Hammer, S::Candy},
        {"fryingpan", E::Fire, C::Hammer, S::FryingPan},
        {"golfclub", E::Normal, C::Hammer, S::GolfClub},
        {"frozenfish", E::Water, C::Hammer, S::FrozenFish},
        {"crabclub", E::Water, C::Hammer, S::CrabClaw},
        {"cactus", E::Earth, C::Hammer, S::CactusClub},
        {"bear", E::Normal, C::Hammer, S::TeddyBear},
        {"octopus", E::Water, C::Hammer, S::OctopusClub},
        {"oden", E::Fire, C::Hammer, S::Oden},
        {"takoyaki", E::Fire, C::Hammer, S::Takoyaki},
        {"stoneaxe", E::Earth, C::Hammer, S::StoneAxe},
        {"bighammer", E::Normal, C::Hammer, S::BigHammer},
        {"spear", E::Normal, C::Spear, S::Spear},
        {"heatlance", E::Fire, C::Spear, S::Lance},
        {"aqualance", E::Water, C::Spear, S::Lance},
        {"vineedge", E::Earth, C::Spear, S::Lance},
        {"monkstaff", E::Light, C::Spear, S::MonkStaff},
        {"gaibolga", E::Dark, C::Spear, S::Trident},
        {"broom", E::Normal, C::Spear, S::Broom},
        {"poleglobe", E::Normal, C::Spear, S::PoleGlobe},
        {"shovel", E::Earth, C::Spear, S::Shovel},
        {"partisan", E::Light, C::Spear, S::Partisan},
        {"ruyibang", E::Normal, C::Spear, S::Ruyibang},
        {"pencil", E::Normal, C::Spear, S::Pencil},
        {"polesword", E::Normal, C::Spear, S::PoleSword},
        {"needle", E::Normal, C::Spear, S::Needle},
        {"bamboo", E::Earth, C::Spear, S::Bamboo},
        {"bigfork", E::Normal, C::Spear, S::BigFork},
        {"bigknife", E::Normal, C::Spear, S::BigKnife},
        {"treespear", E::Earth, C::Spear, S::TreeSpear},
        {"log", E::Earth, C::Spear, S::Log},
        {"squid", E::Water, C::Spear, S::SquidSpear},
        {"bonespear", E::Dark, C::Spear, S::BoneSpear},
        {"umbrella", E::Water, C::Spear, S::Umbrella},
        {"injector", E::Water, C::Spear, S::Injector},
        {"hercules", E::Earth, C::Spear, S::BeetleHorn},
        {"giraffe", E::Normal, C::Spear, S::GiraffeNeck},
        {"hulbert", E::Normal, C::Spear, S::Halberd},
        {"longinus", E::Dark, C::Spear, S::Lance},
        {"scorpion", E::Fire, C::Spear, S::ScorpionTail},
        {"shawujing", E::Water, C::Spear, S::Crescent},
        {"bow", E::Normal, C::Bow, S::Bow},
        {"heatbow", E::Fire, C::Bow, S::Bow},
        {"aquabow", E::Water, C::Bow, S::Bow},
        {"earthbow", E::Earth, C::Bow, S::Bow},
        {"lightbow", E::Light, C::Bow, S::Bow},
        {"darkbow", E::Dark, C::Bow, S::Bow},
        {"pistol", E::Fire, C::Bow, S::Pistol},
        {"lasergun", E::Light, C::Bow, S::LaserGun},
        {"watergun", E::Water, C::Bow, S::WaterGun},
        {"bazooka", E::Fire, C::Bow, S::Bazooka},
        {"shotgun", E::Fire, C::Bow, S::Shotgun},
        {"megaphone", E::Normal, C::Bow, S::Megaphone},
        {"dragonfly", E::Normal, C::Bow, S::Dragonfly},
        {"trumpet", E::Normal, C::Bow, S::Trumpet},
        {"angelbow", E::Light, C::Bow, S::AngelBow},
        {"staff", E::Normal, C::Wand, S::Staff},
        {"firerod", E::Fire, C::Wand, S::OrbRod},
        {"aquarod", E::Water, C::Wand, S::OrbRod},
        {"leafrod", E::Earth, C::Wand, S::LeafRod},
        {"magicrod", E::Light, C::Wand, S::OrbRod},
        {"bonerod", E::Dark, C::Wand, S::BoneRod},
        {"flowerrod", E::Earth, C::Wand, S::FlowerRod},
        {"sunrod", E::Light, C::Wand, S::SunRod},
        {"moonrod", E::Dark, C::Wand, S::MoonRod},
        {"stonerod", E::Earth, C::Wand, S::StoneRod},
        {"foxtail", E::Earth, C::Wand, S::FoxTail},
        {"snakerod", E::Earth, C::Wand, S::SnakeRod},
        {"godrod", E::Light, C::Wand, S::GodRod},
        {"blackrod", E::Dark, C::Wand, S::OrbRod},
        {"stupa", E::Dark, C::Wand, S::Stupa},
        {"devilrod", E::Dark, C::Wand, S::DevilRod},
        {"angelrod", E::Light, C::Wand, S::AngelRod},
        {"dice", E::Normal, C::Dice, S::Dice},
        {"stone", E::Earth, C::Dice, S::Stone},
        {"brick", E::Earth, C::Dice, S::Brick},
        {"golddice", E::Light, C::Dice, S::Dice},
        {"blackdice", E::Dark, C::Dice, S::Dice},
        {"dart", E::Normal, C::Dice, S::Dart},
        {"shuriken", E::Normal, C::Dice, S::Shuriken},
        {"moonring", E::Normal, C::Dice, S::MoonRing},
        {"fumashuriken", E::Dark, C::Dice, S::FumaShuriken},
        {"eyeball", E::Dark, C::Dice, S::Eyeball},
        {"magicdice", E::Normal, C::Dice, S::Dice},
        {"trump", E::Normal, C::Dice, S::Card},
        {"goldcard", E::Light, C::Dice, S::Card},
        {"book", E::Normal, C::Dice, S::Book},
        {"slate", E::Earth, C::Dice, S::Slate},
        {"fireorb", E::Fire, C::Dice, S::Orb},
        {"aquaorb", E::Water, C::Dice, S::Orb},
        {"earthorb", E::Earth, C::Dice, S::Orb},
        {"lightorb", E::Light, C::Dice, S::Orb},
        {"darkorb", E::Dark, C::Dice, S::Orb},
        {"star", E::Light, C::Dice, S::Star},
        {"lanthanum", E::Fire, C::Dice, S::Orb},
        {"redscroll", E::Fire, C::Dice, S::Scroll},
        {"bluescroll", E::Water, C::Dice, S::Scroll},
        {"greenscroll", E::Earth, C::Dice, S::Scroll},
        {"bunnyball", E::Light, C::Dice, S::BunnyBall},
        {"riceball", E::Normal, C::Dice, S::RiceBall},
        {"skull", E::Dark, C::Dice, S::Skull},
    };
    return entries;
}

VoxModel WeaponRecipes::Build(const WeaponEntry& entry) {
    // Dice leave early because an extruded drawing cannot give six faces their own pips. The
    // colour key and DepthOf play no part for them.
    if (entry.mShape == S::Dice) {
        return BuildDie(entry.mElement);
    }
    Picture picture = WeaponArt::Draw(entry.mShape);
    // Of the two card rows only goldcard matches; trump keeps its W.
    if (entry.mShape == S::Card && entry.mElement == Element::Light) {
        picture = picture.Recoloured('W', 'G');
    }
    // Elemental bows and hammers take the element's colour for their wood or iron.
    if (entry.mElement != Element::Normal && entry.mShape == S::Bow) {
        // The order of the two swaps does not matter, since neither produces a letter the other
        // looks for. For darkbow, T ends up as the Dark main colour and H as its dark tone. The
        // test is on the shape, so angelbow, though of the Bow class, keeps its letters.
        picture = picture.Recoloured('T', 'E').Recoloured('H', 'e');
    }
    // This also tests the shape, not the class. In the table only gldhammer qualifies; wodhammer
    // has an element too, but its shape is WoodHammer, so its letters stay.
    if (entry.mElement != Element::Normal && entry.mShape == S::Hammer) {
        picture = picture.Recoloured('S', 'E').Recoloured('s', 'e');
    }
    // The key must be made for the same element as the swaps above, because the E and e they put
    // in get their colours from it.
    return Extruder::Extrude(picture, WeaponKey(entry.mElement), DepthOf(entry));
}

}  // namespace voxgen
