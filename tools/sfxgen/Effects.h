#pragma once

#include "Buffer.h"

// One recipe per sound effect; each returns a mono buffer before loudness matching.
namespace sfxgen::effects {

// Interface and event sounds.
Buffer Button();
Buffer Cancel();
Buffer Ng();
Buffer Coin();
Buffer Good();
Buffer PlayerDeath();
Buffer KingVoice();
Buffer Recovery();
Buffer Equip();
Buffer Eat();

// Movement and fighting.
Buffer Stairs();
Buffer Step();
Buffer PlayerTurn();
Buffer Miss();
Buffer Slash();
Buffer Blow();
Buffer Shockwave();
Buffer EarthBlade();
Buffer Upgrade();
Buffer MonsterDeath();
Buffer Hungry();

// Magic.
Buffer MagicFire();
Buffer MagicWater();
Buffer MagicEarth();
Buffer MagicLight();
Buffer MagicDark();
Buffer Spell();
Buffer Poison();
Buffer LightBlade();

}  // namespace sfxgen::effects
