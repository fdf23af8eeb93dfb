/*
 * Names the flat silhouettes that weapons are built from and gives one static call that turns a
 * shape into a Picture. The call takes no element and no thickness: WeaponRecipes::Build swaps
 * letters, supplies the colour key and picks the depth afterwards, so one shape can serve several
 * weapons.
 */
#pragma once

#include "Picture.h"

namespace voxgen {

// The outline of every weapon shape, drawn upright with the grip at the
// bottom centre (the model's origin sits in the hand).
enum class WeaponShape {
    Sword, BroadSword, WavySword, Saber, Katana, HolySword, BusterSword, Axe, Branch, BugNet, Bouquet,
    PickAxe, Sickle, Saw, DuckBeak, Parasol, LightSaber, Leek, DragonWing, Scythe, Cross,
    Knife, Claw, ElecKnife, CarvingKnife, Drumstick, Hook, Carrot, Tentacle, Toothbrush, StunGun, Rattle,
    Scissors, Tonfa, Rose, Fan, Rapier, Drill,
    Hammer, Club, LavaRock, IceBlock, WoodHammer, DevilRock, Flail, Candy, FryingPan, GolfClub, FrozenFish,
    CrabClaw, CactusClub, TeddyBear, OctopusClub, Oden, Takoyaki, StoneAxe, BigHammer,
    Spear, Lance, Trident, MonkStaff, Broom, PoleGlobe, Shovel, Partisan, Ruyibang, Pencil, PoleSword, Needle,
    Bamboo, BigFork, BigKnife, TreeSpear, Log, SquidSpear, BoneSpear, Umbrella, Injector, BeetleHorn, GiraffeNeck,
    Halberd, ScorpionTail, Crescent,
    Bow, Pistol, LaserGun, WaterGun, Bazooka, Shotgun, Megaphone, Dragonfly, Trumpet, AngelBow,
    Staff, OrbRod, LeafRod, BoneRod, FlowerRod, SunRod, MoonRod, StoneRod, FoxTail, SnakeRod, GodRod, Stupa,
    DevilRod, AngelRod,
    // Dice is listed so that a recipe can name it, but WeaponRecipes::Build makes those cubes
    // itself and returns before calling Draw.
    Dice, Stone, Brick, Dart, Shuriken, MoonRing, FumaShuriken, Eyeball, Card, Book, Slate, Orb, Star,
    Scroll, BunnyBall, RiceBall, Skull,
};

class WeaponArt {
public:
    static Picture Draw(WeaponShape shape);
};

}  // namespace voxgen
