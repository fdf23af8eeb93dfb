/*
 * Turns a table of monster entries into voxel models, one entry and one animation frame at a time.
 * An entry names a body plan, two colours and up to three extras. Build fetches the plan, makes
 * both frames, pastes the extras on each, crops the two by one shared box and hands the wanted
 * frame to the extruder with a colour key. An entry's position in the table is its index, and that
 * index also decides its element and whether it is built as a boss, so the table, ELEMENT_BLOCKS,
 * FIRST_BOSS and BOSS_ELEMENTS have to stay in step.
 */
#include "MonsterRecipes.h"

#include <algorithm>

#include "ColourKey.h"
#include "Extruder.h"

namespace voxgen {

namespace {

using F = Family;
using X = Extra;

// Index of the first boss in Entries(). It must be the position of "chameleon", so an entry
// inserted anywhere before that one means raising this number and the mLast of each block at or
// after the insertion.
constexpr int FIRST_BOSS = 162;
// Room in pixels added around a plan before extras are pasted, so hats and weapons can reach past
// the body. Build grows the pictures by it and AddExtra adds it to plan coordinates; both must use
// the same value or extras land off their places. With 6, a head at plan column 8, row 0 is found
// at column 14, row 6.
constexpr int MARGIN = 6;

// The element blocks of the identifier list: NORMAL 1-24, FIRE 25-49,
// WATER 50-77, EARTH 78-107, LIGHT 108-130, DARK 131-158, then NORMAL.
struct ElementBlock {
    // Last index of the block, inclusive. A block starts just after the one before it ends, so the
    // table has to be in ascending order.
    int mLast;
    Element mElement;
};
constexpr ElementBlock ELEMENT_BLOCKS[] = {{24, Element::Normal},
                                           {49, Element::Fire},
                                           {77, Element::Water},
                                           {107, Element::Earth},
                                           {130, Element::Light},
                                           {158, Element::Dark}};
// The bosses' own elements, in boss order.
constexpr Element BOSS_ELEMENTS[] = {Element::Normal,
                                     Element::Normal,
                                     Element::Earth,
                                     Element::Normal,
                                     Element::Water,
                                     Element::Light,
                                     Element::Fire,
                                     Element::Dark};

// Gives each ink letter of the pictures its colour. Case matters: 'B' and 'b' are separate inks.
// B, b, L, k and C come from the entry's body colour and A and a from its accent, which is how one
// body plan serves many monsters. E, e and l come from the element, and the remaining letters are
// the same for every monster. Wrap and Detailed write the letters W, w, L, b and k themselves, so
// those must stay in the key even if no drawing uses them.
ColourKey KeyFor(const MonsterEntry& entry, Element element) {
    const Rgb body = Rgb::Hex(entry.mBody);
    const Rgb accent = Rgb::Hex(entry.mAccent);
    const ElementColours& el = ColoursOf(element);
    return ColourKey{{'B', body},
                     {'b', body.Shade(0.72f)},
                     {'L', body.Shade(1.25f)},
                     {'k', body.Shade(0.45f)},
                     {'A', accent},
                     {'a', accent.Shade(0.7f)},
                     {'C', body.Mix(Rgb::Hex(0xFFFFFF), 0.55f)},
                     {'W', Rgb::Hex(0xF8F8F8)},
                     {'K', Rgb::Hex(0x202028)},
                     {'R', Rgb::Hex(0xD83040)},
                     {'Y', Rgb::Hex(0xF8D040)},
                     {'G', Rgb::Hex(0xA0A8B8)},
                     {'g', Rgb::Hex(0x6A7080)},
                     {'T', Rgb::Hex(0xC8955A)},
                     {'t', Rgb::Hex(0x8A6034)},
                     {'N', Rgb::Hex(0x50B040)},
                     {'n', Rgb::Hex(0x2A7030)},
                     {'O', Rgb::Hex(0xF08A20)},
                     {'P', Rgb::Hex(0xF4A0C0)},
                     {'w', Rgb::Hex(0xE8E2D0)},
                     {'E', el.mMain},
                     {'e', el.mDark},
                     {'l', el.mLight}};
}

// Where an extra attaches to the body. AddExtra turns each slot into an offset from the head or
// the hand, except Tail, which is searched for in the picture, and Whole, which recolours the body
// instead of pasting art.
enum class Slot { Head, HeadCover, Hand, Back, Body, Face, Front, Tail, Whole };

// Chooses the attachment place of an extra. Anything without a case of its own lands on the head,
// so a new weapon or back piece needs a case here or it will be placed like a hat.
Slot SlotOf(Extra extra) {
    switch (extra) {
        case X::Pumpkin:
        case X::Skull:
        case X::JackalHead:
        case X::WolfHead:
            return Slot::HeadCover;
        case X::Sword:
        case X::Staff:
        case X::Axe:
        case X::Club:
        case X::Spear:
        case X::Trident:
        case X::Scythe:
        case X::Knife:
        case X::Shield:
        case X::Claws:
        case X::ExtraArms:
            return Slot::Hand;
        case X::Wings:
        case X::AngelWings:
        case X::Cape:
        case X::HairLong:
        case X::Mane:
        case X::Spikes:
            return Slot::Back;
        case X::ThreeHeads:
            return Slot::Head;
        case X::OneEye:
            return Slot::Face;
        case X::SkullMark:
            return Slot::Body;
        case X::Mustache:
        case X::Beak:
        case X::BigMouth:
        case X::Teeth:
        case X::Trunk:
            return Slot::Front;
        case X::Tail:
            return Slot::Tail;
        case X::Bandage:
            return Slot::Whole;
        // Crowns, helmets, horns, halos, ears, fins, flames and the like. None would also end up
        // here, but AddExtra returns before asking.
        default:
            return Slot::Head;
    }
}

// Mummy wrappings: every other row of the body turns to cloth.
void Wrap(Picture& picture) {
    // Both inks written here are cloth: body and accent pixels all change, and the tone alternates
    // by row. Adding col / 4 flips the pattern every four columns, so the bands look staggered: in
    // row 0, columns 0-3 give 'w' and columns 4-7 give 'W'. Other inks, such as 'K' or 'R', are
    // left as they are.
    for (int row = 0; row < picture.Height(); ++row) {
        for (int col = 0; col < picture.Width(); ++col) {
            const char ink = picture.At(col, row);
            if (ink == 'B' || ink == 'A' || ink == 'a') {
                picture.Put(col, row, (row + col / 4) % 2 ? 'W' : 'w');
            }
        }
    }
}

// Puts one extra on one frame, changing the picture in place. The picture must already be grown by
// MARGIN, and drop is how many rows lower the head and hand sit in this frame (0 for the first).
// Extras are applied in the order of the entry, so a later one pasted in front covers an earlier
// one.
void AddExtra(Picture& picture, Extra extra, const BodyPlan& plan, int drop) {
    if (extra == X::None) {
        return;
    }
    const Slot slot = SlotOf(extra);
    // Handled before any art is fetched, since wrapping only recolours what is there. Extras
    // pasted earlier in the entry's list are wrapped along with the body; later ones keep their
    // own inks.
    if (slot == Slot::Whole) {
        Wrap(picture);
        return;
    }
    // ExtraPicture fills these with the anchor, the pixel of the art that must fall on the
    // attachment point.
    int ac = 0, ar = 0;
    const Picture art = MonsterArt::ExtraPicture(extra, ac, ar);
    const int headCol = plan.mHeadCol + MARGIN;
    // Rows count downwards, so adding drop lowers the extra together with the head. For a head at
    // plan row 0 this gives row 6 in the first frame and row 7 in a second frame with a drop of 1.
    const int headRow = plan.mHeadRow + MARGIN + drop;
    int col = headCol, row = headRow;
    switch (slot) {
        case Slot::Head:
            break;
        case Slot::HeadCover:
            // Art that replaces the head is anchored five rows below its top, not on the top edge
            // as hats are.
            row = headRow + 5;
            break;
        case Slot::Hand:
            col = plan.mHandCol + MARGIN;
            // The hand takes the same drop as the head, so a held weapon moves with the bob. The
            // default hand at column 3, row 9 becomes column 9, row 15, then row 16 when the drop
            // is 1.
            row = plan.mHandRow + MARGIN + drop;
            break;
        case Slot::Back:
            // The figure faces -x, so a larger column is further back. Back pieces therefore go
            // behind the head's centre, while Face and Front subtract columns to move towards the
            // snout.
            col = headCol + 2;
            row = headRow + 6;
            break;
        case Slot::Body:
            col = headCol + 5;
            row = headRow + 4;
            break;
        case Slot::Face:
            col = headCol - 2;
            row = headRow + 2;
            break;
        case Slot::Front:
            col = headCol - 4;
            row = headRow + 4;
            break;
        case Slot::Tail: {
            // The tail leaves the body at its rearmost pixel, low down.
            row = plan.mFeetRow + MARGIN - 3;
            // Scans the whole row and keeps the column just past the last filled pixel, which is
            // the rear because the front is on the left. If the row's last ink is at column 19,
            // the tail is anchored at 20; if the row is empty it stays at 0. The scan sees extras
            // already pasted, so one reaching further back on this row would push the tail out.
            // The row takes no drop: it is measured from the feet, which do not bob.
            col = 0;
            for (int c = 0; c < picture.Width(); ++c) {
                if (picture.Filled(c, row)) {
                    col = c + 1;
                }
            }
            break;
        }
        // Already dealt with above; the case only keeps the switch covering every slot.
        case Slot::Whole:
            break;
    }
    // Wings, capes, manes, long hair and spikes go behind what is already drawn, so the body stays
    // visible in front of them. Subtracting the anchor turns the attachment point into the art's
    // top left corner.
    if (slot == Slot::Back) {
        picture.PasteBehind(art, col - ac, row - ar);
    } else {
        picture.Paste(art, col - ac, row - ar);
    }
}

// Big figures get an outline and a lit top edge, so their size shows detail.
Picture Detailed(const Picture& picture) {
    // The tests read the untouched input while the changes go to the copy, so the result does not
    // depend on the order of the scan.
    Picture out = picture;
    for (int row = 0; row < picture.Height(); ++row) {
        for (int col = 0; col < picture.Width(); ++col) {
            // Only plain body ink is shaded; accents, eyes and extras drawn in other inks keep
            // their colours.
            if (picture.At(col, row) == 'B') {
                // The lit top is tested first, so a strip one pixel thick turns light and not
                // dark. At the borders this asks about row -1, row Height() and column Width(), so
                // Filled must answer for cells outside the picture.
                if (!picture.Filled(col, row - 1)) {
                    // 'L' and 'b' are the lighter and darker body shades from KeyFor.
                    out.Put(col, row, 'L');
                } else if (!picture.Filled(col, row + 1) || !picture.Filled(col + 1, row)) {
                    // Shade goes on the underside and on the rear edge, at higher columns. The
                    // front edge on the left stays plain, which suits light falling from above and
                    // ahead.
                    out.Put(col, row, 'b');
                }
            }
        }
    }
    return out.Outlined('k');
}

// The box around the ink, with mLeft, mTop and mRight all inclusive. There is no bottom edge
// because Crop keeps every row down to the picture's last, so the ground line is not lost for a
// figure that hovers above it.
struct Bounds {
    int mLeft, mTop, mRight;
};

// Finds one box that holds the ink of both frames. Cropping each frame to its own box would make
// the bobbing figure change size and jump between frames.
Bounds InkBounds(const Picture& a, const Picture& b) {
    // Starts inside out, so the first filled pixel sets all three edges. If neither picture had
    // ink it would stay that way and Crop would compute a negative width, so at least one filled
    // pixel is a precondition.
    Bounds bounds{a.Width(), a.Height(), -1};
    for (const Picture* p : {&a, &b}) {
        for (int row = 0; row < p->Height(); ++row) {
            for (int col = 0; col < p->Width(); ++col) {
                if (p->Filled(col, row)) {
                    bounds.mLeft = std::min(bounds.mLeft, col);
                    bounds.mTop = std::min(bounds.mTop, row);
                    bounds.mRight = std::max(bounds.mRight, col);
                }
            }
        }
    }
    return bounds;
}

// Cuts away the empty columns at the sides and the empty rows on top. Ink in columns 4 to 20 from
// row 5 down, in a picture 22 rows high, gives 20 - 4 + 1 = 17 columns and 22 - 5 = 17 rows.
Picture Crop(const Picture& p, const Bounds& b) {
    Picture out(b.mRight - b.mLeft + 1, p.Height() - b.mTop);
    for (int row = 0; row < out.Height(); ++row) {
        for (int col = 0; col < out.Width(); ++col) {
            out.Put(col, row, p.At(col + b.mLeft, row + b.mTop));
        }
    }
    return out;
}

}  // namespace

// The table is built on the first call and the same one is returned by reference from then on.
// Each row holds a name, a body plan, body and accent colours as 0xRRGGBB, and three extras,
// padded with None. Order is part of the data: "zero" fills index 0 so that the numbered monsters
// start at 1, and moving a row changes its element.
const std::vector<MonsterEntry>& MonsterRecipes::Entries() {
    static const std::vector<MonsterEntry> entries = {
        {"zero", F::Slime, 0xC0C0C0, 0x909090, {X::None, X::None, X::None}},
        {"babybeast", F::Beast, 0xB07848, 0xE8C090, {X::None, X::None, X::None}},
        {"rat", F::Beast, 0x9A9AA4, 0xF0A0B0, {X::Tail, X::None, X::None}},
        {"dog", F::Beast, 0xD8A868, 0x8A5A30, {X::None, X::None, X::None}},
        {"cat", F::Beast, 0xF0A040, 0xF8F0E0, {X::Tail, X::None, X::None}},
        {"rabbit", F::Beast, 0xF4F4F4, 0xF0A0B0, {X::LongEars, X::None, X::None}},
        {"beast", F::BigBeast, 0x8A5A34, 0xC89868, {X::None, X::None, X::None}},
        {"neckbear", F::BigBeast, 0x4A3024, 0xF0F0E8, {X::None, X::None, X::None}},
        {"beaver", F::Beast, 0x9A6030, 0x604020, {X::Teeth, X::None, X::None}},
        {"giraffee", F::Giraffe, 0xF0C050, 0xA06020, {X::None, X::None, X::None}},
        {"bitedog", F::Beast, 0xC8B8A8, 0x705040, {X::BigMouth, X::None, X::None}},
        {"lionel", F::Beast, 0xE8B040, 0xB06020, {X::Mane, X::None, X::None}},
        {"goblin", F::Biped, 0x7CB848, 0x8A5A30, {X::Club, X::None, X::None}},
        {"goblinknight", F::Biped, 0x7CB848, 0x9098A8, {X::Helmet, X::Sword, X::Shield}},
        {"goblinmage", F::Biped, 0x7CB848, 0x6040A0, {X::WizardHat, X::Staff, X::None}},
        {"goblinlord", F::Biped, 0x6AA040, 0xC02030, {X::Crown, X::Axe, X::Cape}},
        {"berserker", F::Biped, 0xE8B088, 0x6A4028, {X::HornHelmet, X::Axe, X::None}},
        {"bandit", F::Biped, 0xE8B088, 0x504848, {X::Hood, X::Knife, X::None}},
        {"needler", F::Beast, 0x8A7060, 0x5A4A3A, {X::Spikes, X::None, X::None}},
        {"robot", F::Golem, 0xA0A8B8, 0xE04040, {X::Antenna, X::None, X::None}},
        {"propeller", F::Flame, 0xE8E8F0, 0x4080E0, {X::Propeller, X::None, X::None}},
        {"tono", F::Biped, 0xF0D0B0, 0x6A3AA0, {X::Topknot, X::None, X::None}},
        {"dharma", F::Dharma, 0xE03028, 0xF8E8D0, {X::None, X::None, X::None}},
        {"misterface", F::Face, 0xF0C8A0, 0x3A2A20, {X::Mustache, X::None, X::None}},
        {"ironknight", F::Biped, 0x8890A0, 0x6A7080, {X::Helmet, X::Sword, X::Shield}},
        {"heatslime", F::Slime, 0xF05030, 0xF0A030, {X::None, X::None, X::None}},
        {"babydragon", F::Dragon, 0xF06040, 0xF0A060, {X::None, X::None, X::None}},
        {"flame", F::Flame, 0xF07020, 0xF8D040, {X::None, X::None, X::None}},
        {"scorpion", F::Scorpion, 0xC84020, 0xE06030, {X::None, X::None, X::None}},
        {"blazehorse", F::Horse, 0xC03018, 0xF8A020, {X::Flames, X::None, X::None}},
        {"chimera", F::BigBeast, 0xC89040, 0xA03020, {X::Mane, X::Wings, X::None}},
        {"candleman", F::Candle, 0xF0E8D0, 0xC8A040, {X::None, X::None, X::None}},
        {"fireball", F::Flame, 0xF04818, 0xF8B040, {X::None, X::None, X::None}},
        {"panicbird", F::Bird, 0xF05050, 0xF0A040, {X::None, X::None, X::None}},
        {"heatwing", F::Bird, 0xF08020, 0xF0D040, {X::Flames, X::None, X::None}},
        {"lighter", F::Candle, 0xE04040, 0x9098A8, {X::None, X::None, X::None}},
        {"bomboy", F::Dharma, 0x303038, 0xF8D040, {X::Fuse, X::None, X::None}},
        {"gascloud", F::Cloud, 0xB0A080, 0x807050, {X::None, X::None, X::None}},
        {"minotaur", F::Biped, 0xA06030, 0x6A3018, {X::BullHorns, X::Axe, X::None}},
        {"friedshrimp", F::Fish, 0xE8B048, 0xF06030, {X::None, X::None, X::None}},
        {"snakedragon", F::Serpent, 0xD04828, 0xF0C040, {X::Horns, X::None, X::None}},
        {"redogre", F::Biped, 0xE04838, 0xF8D040, {X::Horns, X::Club, X::None}},
        {"phoenix", F::Bird, 0xF86020, 0xF8D040, {X::Flames, X::None, X::None}},
        {"borganus", F::Golem, 0x5A3030, 0xF06020, {X::Flames, X::None, X::None}},
        {"wyvern", F::Dragon, 0xB83828, 0xE88040, {X::None, X::None, X::None}},
        {"behemoth", F::BigBeast, 0x8A3848, 0xC06070, {X::BullHorns, X::None, X::None}},
        {"firelizard", F::Lizard, 0xE05030, 0xF0B040, {X::None, X::None, X::None}},
        {"hydra", F::Serpent, 0xB04020, 0xF0A040, {X::ThreeHeads, X::None, X::None}},
        {"salamander", F::Lizard, 0xF07030, 0xF8D060, {X::Flames, X::None, X::None}},
        {"asura", F::Biped, 0xE06040, 0xF0C040, {X::ExtraArms, X::Sword, X::None}},
        {"slime", F::Slime, 0x4090F0, 0xA0D0FF, {X::None, X::None, X::None}},
        {"tadpole", F::Fish, 0x303848, 0x5A6070, {X::None, X::None, X::None}},
        {"frogman", F::Frog, 0x50B060, 0xF0E0A0, {X::None, X::None, X::None}},
        {"poorfish", F::Fish, 0x70A0D0, 0xE0E8F0, {X::None, X::None, X::None}},
        {"jellyfish", F::Octopus, 0xA0C8F8, 0xF0A0D0, {X::None, X::None, X::None}},
        {"shellmet", F::Shell, 0x80C0E0, 0xE0A070, {X::None, X::None, X::None}},
        {"frosteye", F::Eye, 0x80C8F0, 0x2060C0, {X::None, X::None, X::None}},
        {"squid", F::Octopus, 0xF0F0F8, 0xD0D0E8, {X::None, X::None, X::None}},
        {"octopus", F::Octopus, 0xE05040, 0xF0A090, {X::None, X::None, X::None}},
        {"lizardman", F::Biped, 0x40A080, 0x6A5030, {X::Spear, X::Tail, X::None}},
        {"blueogre", F::Biped, 0x4070D0, 0xF8D040, {X::Horns, X::Club, X::None}},
        {"ammonite", F::Shell, 0xE0C0A0, 0xB07050, {X::None, X::None, X::None}},
        {"dartsfish", F::Fish, 0x3070C0, 0xF0F0F0, {X::None, X::None, X::None}},
        {"seasnake", F::Serpent, 0x3080B0, 0xA0E0F0, {X::Fin, X::None, X::None}},
        {"sahuagin", F::Biped, 0x3080A0, 0x70C0D0, {X::Fin, X::Trident, X::None}},
        {"merman", F::Biped, 0x5090C0, 0x30A0A0, {X::Trident, X::None, X::None}},
        {"undine", F::Biped, 0x90C8F8, 0x3A80E0, {X::HairLong, X::None, X::None}},
        {"coralknight", F::Biped, 0xF07060, 0xF0A080, {X::Helmet, X::Sword, X::Shield}},
        {"merdine", F::Serpent, 0x60A0E0, 0xF0C0A0, {X::HairLong, X::None, X::None}},
        {"reptile", F::Lizard, 0x3A8070, 0x80C0A0, {X::None, X::None, X::None}},
        {"waterbug", F::Bug, 0x3060A0, 0x80B0E0, {X::None, X::None, X::None}},
        {"liquidslime", F::Slime, 0x70C8F8, 0xE0F8FF, {X::None, X::None, X::None}},
        {"slimeking", F::Slime, 0x2870E0, 0xA0D0FF, {X::Crown, X::None, X::None}},
        {"stickslime", F::Slime, 0x50B0C0, 0xA0E0E8, {X::Staff, X::None, X::None}},
        {"aquadrake", F::Dragon, 0x3078D0, 0x80C0F0, {X::None, X::None, X::None}},
        {"dagon", F::Biped, 0x306080, 0x50A0A0, {X::Crown, X::Trident, X::Fin}},
        {"leviathan", F::Serpent, 0x2050A0, 0x60A0E0, {X::Fin, X::Horns, X::None}},
        {"battlecrab", F::Crab, 0xD04030, 0xE06040, {X::None, X::None, X::None}},
        {"greenslime", F::Slime, 0x50C040, 0xB0F090, {X::None, X::None, X::None}},
        {"bitegrass", F::Plant, 0x70C040, 0x3A8A30, {X::None, X::None, X::None}},
        {"bamboon", F::Radish, 0xC08850, 0x70A040, {X::None, X::None, X::None}},
        {"pinkmush", F::Mushroom, 0xF0E0C0, 0xF070B0, {X::None, X::None, X::None}},
        {"stump", F::Stump, 0x8A5A30, 0xC8A060, {X::None, X::None, X::None}},
        {"hercules", F::Bug, 0x7A5030, 0xA07040, {X::None, X::None, X::None}},
        {"thorn", F::Plant, 0x5A9030, 0xA03050, {X::Spikes, X::None, X::None}},
        {"leechy", F::Serpent, 0x6A7030, 0xA0A050, {X::None, X::None, X::None}},
        {"bugpawn", F::Biped, 0x70A030, 0x40701A, {X::Antenna, X::Spear, X::None}},
        {"swingflower", F::Plant, 0x60B040, 0xF0D030, {X::None, X::None, X::None}},
        {"earthsnake", F::Serpent, 0xA08050, 0xD0B080, {X::None, X::None, X::None}},
        {"mandragora", F::Radish, 0xE8D0B0, 0x50A030, {X::Leaf, X::None, X::None}},
        {"cactus", F::Cactus, 0x50A040, 0xF070A0, {X::None, X::None, X::None}},
        {"medusa", F::Biped, 0x90B070, 0xA04050, {X::SnakeHair, X::None, X::None}},
        {"mudman", F::Golem, 0x7A5A38, 0x5A4028, {X::None, X::None, X::None}},
        {"wonderfruit", F::Fruit, 0x9050C0, 0x60B040, {X::None, X::None, X::None}},
        {"clayman", F::Golem, 0xC88858, 0xE8B080, {X::None, X::None, X::None}},
        {"giantrock", F::Golem, 0x8A8880, 0x6A6860, {X::None, X::None, X::None}},
        {"drake", F::Dragon, 0x5A9040, 0xA0C060, {X::None, X::None, X::None}},
        {"woodenpiece", F::Totem, 0xA07040, 0xC8A070, {X::None, X::None, X::None}},
        {"greenmush", F::Mushroom, 0xE8E0C0, 0x50B040, {X::None, X::None, X::None}},
        {"radishknight", F::Radish, 0xF4F0E8, 0x60B040, {X::Helmet, X::Sword, X::None}},
        {"rushlizard", F::Lizard, 0x8AA040, 0xD0D070, {X::None, X::None, X::None}},
        {"sandworm", F::Serpent, 0xD8B878, 0xA08050, {X::BigMouth, X::None, X::None}},
        {"golem", F::Golem, 0x9A9080, 0x6A9050, {X::None, X::None, X::None}},
        {"poorslime", F::Slime, 0x8A5A30, 0xC89060, {X::None, X::None, X::None}},
        {"giantmud", F::Slime, 0x6A4A30, 0x9A7050, {X::None, X::None, X::None}},
        {"serpent", F::Serpent, 0x408A40, 0xC0D060, {X::Horns, X::None, X::None}},
        {"maneater", F::Plant, 0x60A030, 0xC03040, {X::BigMouth, X::None, X::None}},
        {"earslime", F::Slime, 0x80C860, 0xF0C0A0, {X::LongEars, X::None, X::None}},
        {"harpy", F::Biped, 0xF0D0B0, 0xF0E8B0, {X::AngelWings, X::HairLong, X::None}},
        {"unicorn", F::Horse, 0xF8F8F8, 0xF0A0D0, {X::Horns, X::None, X::None}},
        {"flyeye", F::Eye, 0xF0E8C0, 0xE0A020, {X::AngelWings, X::None, X::None}},
        {"easter", F::Totem, 0xA8A8A0, 0x808078, {X::None, X::None, X::None}},
        {"chicken", F::Bird, 0xF8F8F0, 0xE03030, {X::None, X::None, X::None}},
        {"killerbee", F::FlyBug, 0xF8D030, 0x303030, {X::None, X::None, X::None}},
        {"butterfly", F::Butterfly, 0x403028, 0xF0A040, {X::None, X::None, X::None}},
        {"sheepman", F::Biped, 0xF8F4E8, 0xC0A070, {X::Horns, X::Staff, X::None}},
        {"wisp", F::Flame, 0xF8F0A0, 0xFFFFFF, {X::None, X::None, X::None}},
        {"gumbunny", F::Beast, 0xF8B0D0, 0xFFFFFF, {X::LongEars, X::None, X::None}},
        {"goldpile", F::Beast, 0xE8C040, 0xF8E070, {X::Spikes, X::None, X::None}},
        {"goldknight", F::Biped, 0xE8C040, 0xF0D060, {X::Helmet, X::Sword, X::Shield}},
        {"fairy", F::Biped, 0xF8E0C0, 0xF8F0A0, {X::AngelWings, X::HairLong, X::None}},
        {"angelslime", F::Slime, 0xF8F8F0, 0xF8E080, {X::Halo, X::AngelWings, X::None}},
        {"totem", F::Totem, 0xD0A040, 0xF0D070, {X::None, X::None, X::None}},
        {"swordkeeper", F::Golem, 0xD8D0A0, 0xE8C040, {X::Sword, X::Shield, X::Halo}},
        {"griffon", F::BigBeast, 0xE8C060, 0xA06030, {X::AngelWings, X::Beak, X::None}},
        {"whitebird", F::Bird, 0xF8F8F8, 0xE0E0F0, {X::None, X::None, X::None}},
        {"chickknight", F::Bird, 0xF8E870, 0x9098A8, {X::Helmet, X::Sword, X::None}},
        {"penem", F::Horse, 0xF0F0FF, 0xF8E080, {X::AngelWings, X::None, X::None}},
        {"cyclops", F::Biped, 0xD8C090, 0x8A6040, {X::OneEye, X::Club, X::None}},
        {"skydragon", F::Dragon, 0xA0D0F8, 0xF8F8F8, {X::None, X::None, X::None}},
        {"elephant", F::Elephant, 0xA09890, 0xF0F0E0, {X::None, X::None, X::None}},
        {"bat", F::Bat, 0x503060, 0x803060, {X::None, X::None, X::None}},
        {"skullbug", F::Bug, 0x6A3A5A, 0xE8E2D0, {X::SkullMark, X::None, X::None}},
        {"skeleton", F::Biped, 0xE8E2D0, 0xA8A290, {X::Sword, X::None, X::None}},
        {"blackbus", F::Fish, 0x303830, 0x506050, {X::None, X::None, X::None}},
        {"ghostknight", F::Ghost, 0xB0B0D0, 0x6A6A90, {X::Helmet, X::Sword, X::None}},
        {"minidevil", F::Biped, 0x7A3AA0, 0x303030, {X::Horns, X::Trident, X::Wings}},
        {"necromancer", F::Biped, 0xA8A0B0, 0x402050, {X::Hood, X::Staff, X::None}},
        {"blackmush", F::Mushroom, 0xC0B8C8, 0x302838, {X::None, X::None, X::None}},
        {"badslime", F::Slime, 0x503068, 0x9050A0, {X::Horns, X::None, X::None}},
        {"eyeman", F::Eye, 0xD0C0E0, 0xA03040, {X::Claws, X::None, X::None}},
        {"ghost", F::Ghost, 0xE8E8F8, 0xC0C0E0, {X::None, X::None, X::None}},
        {"poisonslime", F::Slime, 0xA040C0, 0x70E040, {X::None, X::None, X::None}},
        {"skullknight", F::Biped, 0xE8E2D0, 0x505058, {X::Helmet, X::Sword, X::Shield}},
        {"vampire", F::Biped, 0xE0E0F0, 0x202028, {X::Cape, X::None, X::None}},
        {"mummy", F::Biped, 0xE8E0C0, 0xC8C0A0, {X::Bandage, X::None, X::None}},
        {"pumpkinhead", F::Biped, 0x303040, 0x6A3A80, {X::Pumpkin, X::Scythe, X::None}},
        {"zombie", F::Biped, 0x80A070, 0x6A5A70, {X::Claws, X::None, X::None}},
        {"skulldragon", F::Dragon, 0xE8E2D0, 0x6A5A70, {X::Skull, X::None, X::None}},
        {"arcdaemon", F::Biped, 0x6A2A80, 0x401050, {X::BullHorns, X::Wings, X::Trident}},
        {"ahriman", F::Eye, 0x6A3080, 0xC03040, {X::Wings, X::None, X::None}},
        {"darkknight", F::Biped, 0x303040, 0x6A3A90, {X::HornHelmet, X::Sword, X::Shield}},
        {"venomslime", F::Slime, 0x60A030, 0xA040C0, {X::None, X::None, X::None}},
        {"beelzebub", F::FlyBug, 0x404050, 0xA03040, {X::Crown, X::None, X::None}},
        {"satan", F::Biped, 0xB02030, 0x401020, {X::BullHorns, X::Wings, X::Trident}},
        {"death", F::Ghost, 0x5A5A6A, 0x202028, {X::Hood, X::Scythe, X::None}},
        {"lamia", F::Serpent, 0x70A060, 0xA04060, {X::HairLong, X::None, X::None}},
        {"balloonghost", F::Ghost, 0xF0C0E0, 0xE080C0, {X::None, X::None, X::None}},
        {"devilsoldier", F::Biped, 0x6A3A90, 0x404048, {X::Horns, X::Spear, X::Wings}},
        {"roadrunner", F::Bird, 0x5070C0, 0xE0C070, {X::None, X::None, X::None}},
        {"mimic", F::Mimic, 0xA06030, 0xC08040, {X::None, X::None, X::None}},
        {"puddingslime", F::Slime, 0xF8D870, 0x8A4A20, {X::None, X::None, X::None}},
        {"chameleon", F::Lizard, 0x60C050, 0xF0D040, {X::Crown, X::None, X::None}},
        {"werewolf", F::Biped, 0x6A5A50, 0x504030, {X::WolfHead, X::Claws, X::None}},
        {"cactusking", F::Cactus, 0x40A040, 0xF07090, {X::Crown, X::None, X::None}},
        {"moler", F::Mole, 0x5A4A58, 0xF0A0A0, {X::Crown, X::None, X::None}},
        {"clione", F::Octopus, 0xE0F0FF, 0xF04060, {X::Halo, X::None, X::None}},
        {"anubis", F::Biped, 0xC8A040, 0x303038, {X::JackalHead, X::Staff, X::None}},
        {"cerberus", F::Cerberus, 0x9A5038, 0xF07020, {X::None, X::None, X::None}},
        {"lucifer", F::Biped, 0xF0E8F0, 0x303040, {X::Halo, X::AngelWings, X::Sword}},
    };
    return entries;
}

// Bosses are looked up first, because their indices lie past the last block and would otherwise
// all come out Normal.
Element MonsterRecipes::ElementOf(int index) {
    if (IsBoss(index)) {
        // IsBoss has already limited the index, so the subtraction gives 0 to 7. Index 164,
        // "cactusking", reads entry 2 and is Earth.
        return BOSS_ELEMENTS[index - FIRST_BOSS];
    }
    // The first block whose end is not below the index wins. Index 50 is past 24 and 49 but within
    // 77, so it is Water. Index 0 falls in the first block.
    for (const ElementBlock& block : ELEMENT_BLOCKS) {
        if (index <= block.mLast) {
            return block.mElement;
        }
    }
    // Reached by 159 to 161, the ordinary monsters between the Dark block and the bosses.
    return Element::Normal;
}

// The range is as long as BOSS_ELEMENTS, so with eight elements it covers 162 to 169. Adding a
// boss takes both a row at the end of Entries() and an element here; without the element, the new
// row would be built at the ordinary size.
bool MonsterRecipes::IsBoss(int index) {
    return index >= FIRST_BOSS && index < FIRST_BOSS + static_cast<int>(std::size(BOSS_ELEMENTS));
}

// Builds the model for one entry. A frame of 2 selects the second frame and any other value the
// first. Both are drawn either way, since the crop box depends on the two together.
VoxModel MonsterRecipes::Build(int index, int frame) {
    // at() checks the range, so an index past the table throws std::out_of_range. A negative one
    // becomes a huge size_t in the cast and throws as well.
    const MonsterEntry& entry = Entries().at(static_cast<size_t>(index));
    const BodyPlan plan = MonsterArt::Plan(entry.mFamily);
    // A plan without a drawn second frame has a picture of width 0 there, and the first frame
    // moved by one row above the feet takes its place.
    const Picture second =
        plan.mFrame2.Width() > 0 ? plan.mFrame2 : plan.mFrame1.Bobbed(plan.mFeetRow, 1);
    // Must match the way the second frame was made: the plan's own drop for a drawn frame, or
    // exactly the one row used in the bob. A mismatch would leave hats and weapons floating off
    // the body or sunk into it.
    const int secondDrop = plan.mFrame2.Width() > 0 ? plan.mFrame2Drop : 1;
    Picture frames[2] = {plan.mFrame1.Grown(MARGIN, MARGIN, MARGIN, 0),
                         second.Grown(MARGIN, MARGIN, MARGIN, 0)};
    // Extras have to be on both frames before the box is measured, or a tall hat or long spear
    // could be cropped off.
    for (int f = 0; f < 2; ++f) {
        for (Extra extra : entry.mExtras) {
            AddExtra(frames[f], extra, plan, f == 0 ? 0 : secondDrop);
        }
    }
    const Bounds bounds = InkBounds(frames[0], frames[1]);
    Picture picture = Crop(frames[frame == 2 ? 1 : 0], bounds);
    const ColourKey key = KeyFor(entry, ElementOf(index));
    // Bosses are doubled in size before Detailed runs, so the highlight, shade and outline are one
    // fine pixel wide, half of an original one. Done in the other order, the edges would be
    // doubled too and look as coarse as the drawing. The extruder's last argument doubles with the
    // scale, from 4 to 8.
    if (IsBoss(index)) {
        return Extruder::Extrude(Detailed(picture.Scaled(2)).Grown(1, 1, 1, 0), key, 8);
    }
    return Extruder::Extrude(picture, key, 4);
}

}  // namespace voxgen
