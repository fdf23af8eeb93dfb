#pragma once

#include "Picture.h"

namespace voxgen {

// The body plans monsters are drawn from. Each is a 16 x 16 side view
// facing left (the figure's front is -x), with the places where hats and
// held things go.
enum class Family {
    Slime,
    Beast,
    BigBeast,
    Giraffe,
    Horse,
    Elephant,
    Biped,
    Bird,
    Dragon,
    Lizard,
    Serpent,
    Fish,
    Bug,
    FlyBug,
    Scorpion,
    Plant,
    Mushroom,
    Cactus,
    Stump,
    Radish,
    Ghost,
    Golem,
    Eye,
    Flame,
    Octopus,
    Crab,
    Shell,
    Frog,
    Bat,
    Totem,
    Candle,
    Mimic,
    Dharma,
    Face,
    Cloud,
    Fruit,
    Mole,
    Butterfly,
    Cerberus,
};

struct BodyPlan {
    Picture mFrame1;
    Picture mFrame2;    // empty: frame 2 is frame 1 bobbed above mFeetRow
    int mFeetRow = 16;  // rows from here down stay put in the bob
    int mHeadCol = 8;   // top centre of the head, where hats sit
    int mHeadRow = 0;
    int mHandCol = 3;  // the front hand, where weapons are held
    int mHandRow = 9;
    int mFrame2Drop = 1;  // how far the head sits lower in frame 2
    bool mFlies = false;
};

// Things added to a body: headgear, held weapons, wings and such.
enum class Extra {
    None,
    Crown,
    Helmet,
    HornHelmet,
    WizardHat,
    Hood,
    Horns,
    BullHorns,
    Halo,
    LongEars,
    Topknot,
    Antenna,
    Propeller,
    Mane,
    Spikes,
    Sword,
    Staff,
    Axe,
    Club,
    Spear,
    Trident,
    Scythe,
    Knife,
    Shield,
    Wings,
    AngelWings,
    Tail,
    OneEye,
    Bandage,
    Pumpkin,
    Cape,
    HairLong,
    SnakeHair,
    Fin,
    ExtraArms,
    Fuse,
    Leaf,
    ThreeHeads,
    Mustache,
    Trunk,
    Beak,
    BigMouth,
    Flames,
    Skull,
    SkullMark,
    Teeth,
    JackalHead,
    WolfHead,
    Claws,
};

class MonsterArt {
public:
    static BodyPlan Plan(Family family);
    // The extra's picture; its anchor pixel is returned in (anchorCol, anchorRow).
    static Picture ExtraPicture(Extra extra, int& anchorCol, int& anchorRow);
    // Whether an extra sits on the head (else it is held in the hand or worn).
    static bool OnHead(Extra extra);
};

}  // namespace voxgen
