/*
 * Lists the game's sounds with their recipes and turns an entry into a finished buffer. A caller
 * takes an entry from All() and hands it to Make(), which runs the recipe, then removes the
 * offset, fades and levels the result. The entry's kind decides the target loudness, the length of
 * the closing fade and whether the edges are faded at all. Songs need the small wrappers here
 * because the table stores plain functions without arguments.
 */
#include "Catalog.h"

#include <array>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"

namespace sfxgen {

namespace {

constexpr double LOOP_TAIL_SECONDS = 6.0;
constexpr double JINGLE_TAIL_SECONDS = 2.5;

Buffer TitleLoop() {
    return music::Title().Render(true, LOOP_TAIL_SECONDS);
}
Buffer DungeonLoop() {
    return music::Dungeon().Render(true, LOOP_TAIL_SECONDS);
}
Buffer BossLoop() {
    return music::Boss().Render(true, LOOP_TAIL_SECONDS);
}
Buffer FieldLoop() {
    return music::Field().Render(true, LOOP_TAIL_SECONDS);
}
Buffer Fanfare() {
    return music::KillBossFanfare().Render(false, JINGLE_TAIL_SECONDS);
}

using K = SoundKind;
namespace fx = effects;

// Position carries meaning, so add or move entries only together with the game's identifiers:
// se_button is sound 1 and jingle_kill_boss sound 34. The size is written out: a 35th entry fails
// to compile, but removing one without lowering the size leaves a last entry whose recipe pointer
// is null.
constexpr std::array<SoundEntry, 34> SOUNDS = {{
    {"se_button", K::INTERFACE, "hard cursor click", &fx::Button},
    {"se_cancel", K::INTERFACE, "falling two-step system tone", &fx::Cancel},
    {"se_ng", K::INTERFACE, "low buzzy refusal tone", &fx::Ng},
    {"se_stairs", K::IMPACT, "footsteps going down stone stairs", &fx::Stairs},
    {"se_step", K::INTERFACE, "small springy hop", &fx::Step},
    {"se_player_turn", K::IMPACT, "whoosh of air", &fx::PlayerTurn},
    {"se_slash", K::IMPACT, "blade hit with a bright crack", &fx::Slash},
    {"se_monster_death", K::INTERFACE, "retro chip tune tumbling down", &fx::MonsterDeath},
    {"se_blow", K::IMPACT, "heavy punch with a deep thump", &fx::Blow},
    {"se_coin", K::INTERFACE, "small confirming coin chime", &fx::Coin},
    {"se_eat", K::IMPACT, "plant pulled out of the soil", &fx::Eat},
    {"se_magic_fire", K::MAGIC, "roaring fireball with embers", &fx::MagicFire},
    {"se_magic_water", K::MAGIC, "water splash with bubbles", &fx::MagicWater},
    {"se_magic_earth", K::MAGIC, "monster's growl over a rumble", &fx::MagicEarth},
    {"se_magic_light", K::MAGIC, "ice: glassy ring and frost crack", &fx::MagicLight},
    {"se_magic_dark", K::MAGIC, "soft puff of smoke", &fx::MagicDark},
    {"se_player_death", K::INTERFACE, "one sad tone falling away", &fx::PlayerDeath},
    {"se_hungry", K::INTERFACE, "warbling tone sinking away", &fx::Hungry},
    {"se_equip", K::IMPACT, "shovel digging with a clink", &fx::Equip},
    {"se_miss", K::IMPACT, "quick thin swing into nothing", &fx::Miss},
    {"se_spell", K::MAGIC, "shimmering magical rising run", &fx::Spell},
    {"se_poison", K::MAGIC, "murky poisonous bubbling", &fx::Poison},
    {"se_shockwave", K::IMPACT, "plain mid hit", &fx::Shockwave},
    {"se_earth_blade", K::IMPACT, "strong hit with a crumbling tail", &fx::EarthBlade},
    {"se_light_blade", K::MAGIC, "crackling electric zap", &fx::LightBlade},
    {"se_king_voice", K::INTERFACE, "short voiced syllable", &fx::KingVoice},
    {"se_recovery", K::INTERFACE, "rising chime of recovery", &fx::Recovery},
    {"se_upgrade", K::IMPACT, "hammer ringing on steel", &fx::Upgrade},
    {"se_good", K::INTERFACE, "bright two-note ding", &fx::Good},
    {"bgm_title", K::MUSIC, "crystal cave: glass bells in A minor", &TitleLoop},
    {"bgm_dungeon", K::MUSIC, "battle against beasts in E minor", &DungeonLoop},
    {"bgm_boss", K::MUSIC, "an evil heart beating in C minor", &BossLoop},
    {"bgm_field", K::MUSIC, "a bright early afternoon in G major", &FieldLoop},
    {"jingle_kill_boss", K::JINGLE, "brass fanfare in C", &Fanfare},
}};

struct KindLevel {
    SoundKind mKind;
    float mRmsDb;
};

// Levels in dB RMS: -14 is an amplitude ratio of about 0.2 and -11 about 0.28, which puts looping
// music under the hits and clicks.
constexpr std::array<KindLevel, 5> KIND_LEVELS = {{
    {K::INTERFACE, -11.0f},
    {K::IMPACT, -11.0f},
    {K::MAGIC, -12.0f},
    {K::MUSIC, -14.0f},
    {K::JINGLE, -12.0f},
}};

}  // namespace

std::span<const SoundEntry> Catalog::All() {
    return SOUNDS;
}

float Catalog::TargetRmsDb(SoundKind kind) {
    for (const KindLevel& level : KIND_LEVELS) {
        if (level.mKind == kind) {
            return level.mRmsDb;
        }
    }
    // A kind missing from the table gets the interface level, -11.
    return KIND_LEVELS[0].mRmsDb;
}

Buffer Catalog::Make(const SoundEntry& sound) {
    Buffer buffer = sound.mMake();
    // A loop's ends join each other; everything else starts and stops at silence.
    const double fadeOut = sound.mKind == SoundKind::JINGLE ? 0.6 : 0.012;
    const bool loop = IsLoop(sound.mKind);
    // Done before levelling, because an offset would count as loudness, and before fading, because
    // shifting a faded edge would lift it off zero.
    buffer.RemoveDc();
    if (!loop) {
        buffer.FadeEdges(0.002, fadeOut);
    }
    Loudness::Normalize(buffer, TargetRmsDb(sound.mKind));
    // Saturating lopsided waves can shift them off centre again.
    buffer.RemoveDc();
    // The second offset removal may have moved the edges off zero, so they are faded again. A loop
    // skips both fades, as a dip to silence would be heard at each turn.
    if (!loop) {
        buffer.FadeEdges(0.002, fadeOut);
    }
    return buffer;
}

}  // namespace sfxgen
