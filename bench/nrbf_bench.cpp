// Save-record encoding: a full progress record, every array present, goes
// to bytes and back in memory. Target: under 5 microseconds per round trip.
#include <benchmark/benchmark.h>

#include "game/save/BoxSaveData.h"
#include "game/save/PlayerSaveData.h"

namespace {

// The ids, levels and large numbers shift with i, so the seven entries of a kind differ from one
// another.
PlayerSaveData FullPlayer() {
    PlayerSaveData player;
    for (int i = 0; i < 7; ++i) {
        player.AddCarryWeapon(static_cast<WeaponId::ID>(10 + i), 30 + i, 123456789 - i);
        player.AddCarryArmor(static_cast<ArmorId::ID>(5 + i), 20 + i, 987654321 - i);
        player.AddCarryRing(static_cast<RingId::ID>(1 + i), 3);
        player.AddCarryItem(static_cast<ItemId::ID>(1 + i));
    }
    player.GetClearRecord(DungeonId::ID::CAVE);
    player.mMoney = 123456;
    return player;
}

// The player is built once, outside the timed loop. Encode returns a new vector on each pass, so
// its allocation is part of the time, while loaded is reused: after the first pass Decode writes
// into a record that has been decoded into before.
void BM_PlayerSaveDataEncodeDecode(benchmark::State& state) {
    const PlayerSaveData player = FullPlayer();
    PlayerSaveData loaded;
    std::string error;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = PlayerSaveData::Codec().Encode(player);
        const bool ok = PlayerSaveData::Codec().Decode(bytes, loaded, error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_PlayerSaveDataEncodeDecode);

void BM_BoxSaveDataEncodeDecode(benchmark::State& state) {
    BoxSaveData box;
    for (int i = 0; i < 200; ++i) {
        // The remainders wrap the ids round within their ranges: at i = 160 the weapon id is 1
        // again, and at i = 199 the armor id is 1 + 25 = 26.
        box.SetBoxWeapon(i, static_cast<WeaponId::ID>(1 + i % 160), i + 1, i * 7);
        box.SetBoxArmor(i, static_cast<ArmorId::ID>(1 + i % 87), i + 1, i * 11);
    }
    BoxSaveData loaded;
    std::string error;
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = BoxSaveData::Codec().Encode(box);
        const bool ok = BoxSaveData::Codec().Decode(bytes, loaded, error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_BoxSaveDataEncodeDecode);

}  // namespace
