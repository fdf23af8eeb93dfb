/*
 * Turns letter pictures into coloured voxel models for the hero's body, armour and grave. An
 * armour starts as one row of the table that Armors returns: BuildArmor stacks its outfit, torso
 * and headgear pictures on one canvas, KeyFor gives the letters their colours, and the extruder
 * gives the flat result its depth. The body and the grave skip the stacking and bring their own
 * fixed keys. All three builders use a model of the same size and place the picture at the same
 * origin, so the results line up with each other.
 */
#include "HeroRecipes.h"

#include "ColourKey.h"
#include "Extruder.h"

namespace voxgen {

namespace {

using T = Torso;
using H = Headgear;
using O = Outfit;

// Shared by the body key and the armour key, so hair drawn as part of a headgear picture matches
// the hair on the body.
const Rgb HAIR = Rgb::Hex(0x6A4028);

// One key colours the whole stacked canvas, so a letter used in any torso, headgear or outfit
// picture needs its colour here. Only P, p, Q, q and X vary with the entry; the other letters look
// the same on every armour. The lower-case p and q are darker shades derived from the entry's two
// colours, so the table doesn't have to list them.
ColourKey KeyFor(const ArmorEntry& entry) {
    const Rgb main = Rgb::Hex(entry.mMain);
    const Rgb second = Rgb::Hex(entry.mSecond);
    // X is the headgear's main colour. For "gunman" it is 0x6A4020 while the coat stays 0x8A5A30;
    // for "huntrobe" the head colour is 0, so the hood takes the tunic's 0x5A8A3A. Because 0 is
    // the marker, pure black can't be requested for headgear; a dark hat uses a near black such as
    // the 0x202028 of "onmyoji".
    return ColourKey{{'P', main},
                     {'p', main.Shade(0.72f)},
                     {'Q', second},
                     {'q', second.Shade(0.72f)},
                     {'X', entry.mHeadColour != 0 ? Rgb::Hex(entry.mHeadColour) : main},
                     {'W', Rgb::Hex(0xF8F8F8)},
                     {'K', Rgb::Hex(0x202028)},
                     {'Y', Rgb::Hex(0xE0B040)},
                     {'G', Rgb::Hex(0xA0A8B8)},
                     {'R', Rgb::Hex(0xE03030)},
                     {'N', Rgb::Hex(0x50A040)},
                     {'w', Rgb::Hex(0xE8E2D0)},
                     {'H', HAIR}};
}

// Prisoner and tiger stripes: every other row of the main colour turns second.
Picture Striped(const Picture& torso, bool spots) {
    Picture out = torso;
    for (int row = 0; row < out.Height(); ++row) {
        for (int col = 0; col < out.Width(); ++col) {
            // Rows count from the top of the torso picture, so stripes on its rows 1, 3, 5 and 7
            // land on canvas rows 12, 14, 16 and 18 after the paste at row 11. The spot formula
            // marks columns 0, 7 and 14 in row 0, columns 3 and 10 in row 1, and 6 and 13 in row
            // 2: each row shifts by three, which scatters the marks instead of stacking them.
            const bool mark = spots ? (col * 3 + row * 5) % 7 == 0 : row % 2 == 1;
            // Cells with any other letter stay as drawn, so the pattern can't spill outside the
            // torso's outline or paint over its shading and details.
            if (mark && out.At(col, row) == 'P') {
                out.Put(col, row, 'Q');
            }
        }
    }
    return out;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference and the
// entries in it stay valid for callers. Keep each name distinct, because it becomes part of the
// model's path.
const std::vector<ArmorEntry>& HeroRecipes::Armors() {
    // Columns are name, torso, headgear, outfit, main colour, second colour and head colour.
    // Stripes and Spots are drawn in the second colour, so it has to contrast with the main one,
    // as 0x202020 does on 0xF0F0F0 for "prisoner".
    static const std::vector<ArmorEntry> entries = {
        {"zero", T::Tunic, H::None, O::None, 0xE8E8E0, 0x8A8A90, 0x000000},
        {"heroarmor", T::Tunic, H::None, O::Cape, 0x3A6AD0, 0xC03030, 0x000000},
        {"thiefrobe", T::Tunic, H::Bandana, O::Scarf, 0x5A6A50, 0x3A3A30, 0x000000},
        {"batlearmr", T::Plate, H::Helmet, O::Shield, 0xA0A8B8, 0x6A7080, 0x000000},
        {"shogun", T::Kimono, H::Kabuto, O::None, 0x404878, 0xE0B040, 0x000000},
        {"huntrobe", T::Tunic, H::Hood, O::Quiver, 0x5A8A3A, 0x7A5030, 0x000000},
        {"magicrobe", T::Robe, H::WizardHat, O::None, 0x4050A0, 0xE0B040, 0x000000},
        {"fabulous", T::Dress, H::Tiara, O::Cape, 0xF070B0, 0xF8E060, 0x000000},
        {"gunman", T::Coat, H::StrawHat, O::Belt, 0x8A5A30, 0x4A3020, 0x6A4020},
        {"vestment", T::Robe, H::None, O::Belt, 0xF8F8F0, 0xE0B040, 0x000000},
        {"ninja", T::Suit, H::NinjaMask, O::Scarf, 0x303040, 0x6A3A90, 0x000000},
        {"fightsuit", T::Suit, H::Headband, O::Belt, 0xF8F8F0, 0x202020, 0xE03030},
        {"vampire", T::Coat, H::None, O::Cape, 0x202028, 0xB01828, 0x000000},
        {"samurai", T::Kimono, H::Topknot, O::Belt, 0x3A5AA0, 0x303030, 0x000000},
        {"deathrobe", T::Robe, H::Hood, O::None, 0x303038, 0x6A3A90, 0x000000},
        {"gambler", T::Coat, H::SilkHat, O::None, 0x303030, 0xC03030, 0x000000},
        {"clown", T::Suit, H::Afro, O::Spots, 0xE03030, 0xF0D040, 0x000000},
        {"hardarmor", T::Plate, H::HornHelmet, O::Shield, 0x7A8090, 0x4A5060, 0x000000},
        {"bunnygirl", T::Leotard, H::BunnyEars, O::None, 0x202028, 0xF0C0A0, 0x000000},
        {"wildpants", T::Pants, H::None, O::None, 0x6A8A3A, 0x7A5030, 0x000000},
        {"maid", T::Apron, H::Ribbon, O::None, 0x202030, 0xF8F8F8, 0xF8F8F8},
        {"military", T::Suit, H::Cap, O::Belt, 0x5A6A3A, 0x3A4A2A, 0x000000},
        {"wolfman", T::Suit, H::WolfHood, O::Tail, 0x7A6A5A, 0x5A4A3A, 0x000000},
        {"sagerobe", T::Robe, H::Hood, O::None, 0xF0F0E0, 0xE0B040, 0x000000},
        {"academic", T::Robe, H::Cap, O::None, 0x303040, 0xE0B040, 0x000000},
        {"hermit", T::Robe, H::Hood, O::None, 0x8A7050, 0x5A4A30, 0x000000},
        {"minstrel", T::Tunic, H::Beret, O::Scarf, 0xC05030, 0xF0D060, 0x3A6A3A},
        {"catear", T::Tunic, H::CatEars, O::Tail, 0xE89040, 0xF8E8D8, 0x000000},
        {"afro", T::Tunic, H::Afro, O::None, 0xE0B040, 0x3050A0, 0x2A2020},
        {"silkhat", T::Coat, H::SilkHat, O::None, 0x303038, 0x8040C0, 0x000000},
        {"dragoon", T::Plate, H::HornHelmet, O::None, 0xC03828, 0xF0A040, 0x000000},
        {"kappa", T::Suit, H::KappaDish, O::Spots, 0x50A060, 0xF0E0A0, 0x000000},
        {"mole", T::Suit, H::MoleHood, O::None, 0x6A5040, 0xF0A0A0, 0x000000},
        {"angelwing", T::Robe, H::Halo, O::AngelWings, 0xF8F8F8, 0xE0B040, 0x000000},
        {"devilhorn", T::Suit, H::DevilHorns, O::DevilWings, 0x401848, 0x202028, 0x303030},
        {"arabian", T::Tunic, H::Turban, O::Belt, 0xE05030, 0xF0D060, 0xF8F8F0},
        {"pirate", T::Coat, H::Bandana, O::Belt, 0x3050A0, 0xC03030, 0xC03030},
        {"dwarf", T::Tunic, H::Helmet, O::Belt, 0x8A6030, 0x9098A8, 0x9098A8},
        {"paladin", T::Plate, H::Helmet, O::Shield, 0xE8E8F0, 0xE0B040, 0x000000},
        {"darkarmor", T::Plate, H::HornHelmet, O::Shield, 0x303040, 0x8040C0, 0x000000},
        {"robot", T::Plate, H::Antennae, O::None, 0xB0B8C8, 0xE04030, 0x000000},
        {"geomancer", T::Robe, H::Hood, O::None, 0x3A7AA0, 0x80C0E0, 0x000000},
        {"primitive", T::Loincloth, H::None, O::None, 0xB08050, 0x6A4A28, 0x000000},
        {"princess", T::Dress, H::Crown, O::None, 0xF8A0C8, 0xF8E060, 0x000000},
        {"ghostrobe", T::Robe, H::Hood, O::None, 0xD0D0E8, 0xA0A0C0, 0x000000},
        {"ridersuit", T::Suit, H::Goggles, O::None, 0xD03028, 0x303030, 0x000000},
        {"headband", T::Tunic, H::Headband, O::None, 0x3A5A9A, 0x202020, 0xE03030},
        {"blackrobe", T::Robe, H::Hood, O::None, 0x202028, 0x6A3A90, 0x000000},
        {"raver", T::Suit, H::Cap, O::Stripes, 0xF040C0, 0x40E0F0, 0x000000},
        {"explorer", T::Tunic, H::PithHelmet, O::Belt, 0xC8A870, 0x8A6A40, 0x000000},
        {"prophet", T::Robe, H::Veil, O::None, 0x502060, 0xE0B040, 0x000000},
        {"priestess", T::Dress, H::Veil, O::None, 0xF8F8F8, 0xD03030, 0xF8F8F8},
        {"alien", T::Suit, H::Antennae, O::None, 0x80D070, 0x303030, 0x000000},
        {"trooper", T::Plate, H::Helmet, O::None, 0xF0F0F0, 0x303030, 0x000000},
        {"apron", T::Apron, H::Bandana, O::None, 0xE08040, 0xF8F8F8, 0x000000},
        {"hornrobe", T::Robe, H::HornHood, O::None, 0x7A5A9A, 0xF0E8D0, 0x000000},
        {"onmyoji", T::Kimono, H::SilkHat, O::None, 0xF8F8F8, 0x6A3AA0, 0x202028},
        {"ribbon", T::Dress, H::Ribbon, O::None, 0xF080A0, 0xF8F8F8, 0x000000},
        {"frogsuit", T::Suit, H::FrogHood, O::None, 0x50B050, 0xF0E0A0, 0x000000},
        {"squidress", T::Dress, H::SquidHat, O::None, 0xF0F0F8, 0x80A0E0, 0x000000},
        {"leaf", T::Loincloth, H::Leaf, O::None, 0x50A040, 0x3A7030, 0x000000},
        {"cock", T::Suit, H::Comb, O::Tail, 0xF8F8F0, 0xE03030, 0x000000},
        {"strawhat", T::Tunic, H::StrawHat, O::None, 0xE03030, 0x3050A0, 0xF0D070},
        {"tigermask", T::Pants, H::FullMask, O::Stripes, 0xF0A030, 0x202020, 0x000000},
        {"tonosama", T::Kimono, H::Topknot, O::None, 0x6A3AA0, 0xE0B040, 0x000000},
        {"twintail", T::Dress, H::TwinTails, O::None, 0x3050C0, 0xF8F8F8, 0x000000},
        {"hockey", T::Coat, H::HockeyMask, O::None, 0x3A4A3A, 0x202020, 0x000000},
        {"succubus", T::Leotard, H::DevilHorns, O::DevilWings, 0x502060, 0x202028, 0x000000},
        {"lionsuit", T::Suit, H::Mane, O::Tail, 0xE0B050, 0xB06020, 0x000000},
        {"chicken", T::Suit, H::BeakHood, O::None, 0xF8F8F0, 0xF0D040, 0x000000},
        {"tengu", T::Kimono, H::TenguMask, O::DevilWings, 0xF8F8F0, 0x202028, 0x000000},
        {"wool", T::Suit, H::WoolHood, O::None, 0xF8F4E8, 0x303030, 0x000000},
        {"washcloth", T::Pants, H::Towel, O::None, 0xF8F8F8, 0x80B0E0, 0x000000},
        {"priest", T::Robe, H::Cap, O::Belt, 0xF0F0F0, 0xE0B040, 0x000000},
        {"raincoat", T::Coat, H::Hood, O::None, 0xF0D030, 0xF0E070, 0x000000},
        {"ballerina", T::Dress, H::Tiara, O::None, 0xF8C0D8, 0xF8F8F8, 0x000000},
        {"sumo", T::Loincloth, H::Topknot, O::None, 0x2A3A6A, 0x2A3A6A, 0x000000},
        {"pumpkin", T::Suit, H::PumpkinHead, O::Cape, 0xF08020, 0x402060, 0x000000},
        {"ogrepants", T::Pants, H::DevilHorns, O::Stripes, 0xF0C030, 0x202020, 0xF8E8D0},
        {"mermaid", T::Tail, H::Ribbon, O::None, 0xF8A0C0, 0x40B0C0, 0x000000},
        {"soldier", T::Tunic, H::Helmet, O::Shield, 0x8A7050, 0x9098A8, 0x9098A8},
        {"bunnysuit", T::Suit, H::BunnyEars, O::Tail, 0xF8F8F8, 0xF8B0C0, 0x000000},
        {"bonesuit", T::Suit, H::SkullHood, O::Stripes, 0x202028, 0xE8E2D0, 0x000000},
        {"prisoner", T::Suit, H::PrisonCap, O::Stripes, 0xF0F0F0, 0x202020, 0x000000},
        {"superman", T::Suit, H::Curl, O::Cape, 0x3050D0, 0xE03030, 0x000000},
        {"ironarmor", T::Plate, H::Helmet, O::None, 0x8A8E98, 0x5A5E68, 0x000000},
        {"chinese", T::Kimono, H::ChineseCap, O::None, 0xC02828, 0xE0B040, 0x000000},
        {"devilman", T::Pants, H::DevilHorns, O::DevilWings, 0x303040, 0x401848, 0x303030},
    };
    return entries;
}

// The letters here are independent of those in KeyFor: S, for skin tones, exists only in this key,
// and R is a duller red than the armour's.
VoxModel HeroRecipes::BuildBody() {
    const ColourKey key{{'S', Rgb::Hex(0xF4C8A0)},
                        {'H', HAIR},
                        {'K', Rgb::Hex(0x202028)},
                        {'R', Rgb::Hex(0xC86060)},
                        {'u', Rgb::Hex(0xE8E8E0)},
                        {'W', Rgb::Hex(0xF8F8F8)}};
    VoxModel model(HeroArt::WIDTH, DEPTH, HeroArt::HEIGHT);
    // The depth range runs from 1 to DEPTH - 2, which is 4, leaving layers 0 and 5 free. The
    // armour fills those as well, so it covers the body in front and behind instead of sharing its
    // surfaces.
    Extruder::ExtrudeInto(model, HeroArt::Body(), key, 0, 0, 1, DEPTH - 2, true);
    return model;
}

// The order of the pastes decides what covers what: outfit first, then torso, then headgear, then
// a second pass for pieces worn in front.
VoxModel HeroRecipes::BuildArmor(const ArmorEntry& entry) {
    Picture outfit(HeroArt::WIDTH, HeroArt::HEIGHT);
    Picture torso = HeroArt::TorsoPicture(entry.mTorso);
    // The pattern goes onto the torso alone, before stacking, so headgear and outfit cells that
    // also use P are left unmarked.
    if (entry.mOutfit == O::Stripes || entry.mOutfit == O::Spots) {
        torso = Striped(torso, entry.mOutfit == O::Spots);
    }
    outfit.PasteBehind(HeroArt::OutfitPicture(entry.mOutfit), 0, 0);
    outfit.Paste(torso, 0, 11);
    // Renaming P to X separates the headgear from the torso, which otherwise would share one
    // colour on the merged canvas. Other letters, such as p or Q, keep the colours they have on
    // the torso.
    outfit.Paste(HeroArt::HeadPicture(entry.mHead).Recoloured('P', 'X'), 0, 0);
    // These three were already laid down behind the torso, which can hide them, so they are drawn
    // again on top. Capes, wings and tails are left out of this pass and stay at the back.
    if (entry.mOutfit == O::Belt || entry.mOutfit == O::Scarf || entry.mOutfit == O::Shield) {
        outfit.Paste(HeroArt::OutfitPicture(entry.mOutfit), 0, 0);
    }
    // The axes are width, depth and height, so the picture's rows become the model's vertical
    // axis: 16 x 6 x 20 voxels.
    VoxModel model(HeroArt::WIDTH, DEPTH, HeroArt::HEIGHT);
    Extruder::ExtrudeInto(model, outfit, KeyFor(entry), 0, 0, 0, DEPTH - 1, true);
    return model;
}

// The grave uses the full depth, like an armour, and the same canvas, so it can stand in the
// hero's place without an offset. G and K have their own stone greys here, different from the
// armour's.
VoxModel HeroRecipes::BuildGrave() {
    const ColourKey key{{'G', Rgb::Hex(0x9A9CA4)},
                        {'g', Rgb::Hex(0x6A6C74)},
                        {'K', Rgb::Hex(0x4A4C54)},
                        {'N', Rgb::Hex(0x50A040)},
                        {'n', Rgb::Hex(0x3A7A30)}};
    VoxModel model(HeroArt::WIDTH, DEPTH, HeroArt::HEIGHT);
    Extruder::ExtrudeInto(model, HeroArt::Grave(), key, 0, 0, 0, DEPTH - 1, true);
    return model;
}

}  // namespace voxgen
