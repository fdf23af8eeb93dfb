#pragma once

#include "Song.h"

// The compositions; each returns the score, rendered by the catalog.
namespace sfxgen::music {

Song Title();
Song Dungeon();
Song Boss();
Song Field();
Song KillBossFanfare();

}  // namespace sfxgen::music
