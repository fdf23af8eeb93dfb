#pragma once

#include "Picture.h"

namespace voxgen {

// The hero's figure and the pieces outfits are made of, all on one 16 x 20
// canvas facing left: the body fills rows 4-19 (head 4-10, torso 12-16,
// legs and feet 17-19), headgear may rise into rows 0-3.
enum class Torso {
    None,
    Tunic,
    Plate,
    Robe,
    Dress,
    Suit,
    Kimono,
    Pants,
    Leotard,
    Coat,
    Apron,
    Loincloth,
    Tail
};
enum class Headgear {
    None,
    Helmet,
    HornHelmet,
    Kabuto,
    Hood,
    WizardHat,
    Crown,
    Tiara,
    CatEars,
    BunnyEars,
    Afro,
    SilkHat,
    StrawHat,
    Ribbon,
    TwinTails,
    Headband,
    Bandana,
    Turban,
    FullMask,
    HockeyMask,
    Topknot,
    NinjaMask,
    Halo,
    DevilHorns,
    Antennae,
    FrogHood,
    SquidHat,
    Leaf,
    Comb,
    BeakHood,
    Mane,
    WolfHood,
    TenguMask,
    WoolHood,
    Towel,
    PumpkinHead,
    SkullHood,
    PrisonCap,
    KappaDish,
    MoleHood,
    Cap,
    Goggles,
    PithHelmet,
    ChineseCap,
    Curl,
    Veil,
    HornHood,
    Beret,
};
enum class Outfit {
    None,
    Cape,
    AngelWings,
    DevilWings,
    Tail,
    FishTail,
    Belt,
    Scarf,
    Stripes,
    Spots,
    Shield,
    Quiver
};

class HeroArt {
public:
    static constexpr int WIDTH = 16;
    static constexpr int HEIGHT = 20;
    static Picture Body();
    static Picture TorsoPicture(Torso torso);     // 16 x 9, pasted at row 11
    static Picture HeadPicture(Headgear head);    // 16 x 12, pasted at row 0
    static Picture OutfitPicture(Outfit outfit);  // 16 x 20
    static Picture Grave();
};

}  // namespace voxgen
