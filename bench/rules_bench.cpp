#include <benchmark/benchmark.h>

#include "game/rules/EncountMaster.h"
#include "game/rules/GameCalcUtil.h"
#include "game/rules/PlayerStatusData.h"

// One blow's damage: the combat loop calls this for every hit on every frame
// a hit lands.
static void BM_CalcDamageValue(benchmark::State& state) {
    int power = 1;
    for (auto _ : state) {
        power = power % 99999 + 7;
        benchmark::DoNotOptimize(GameCalcUtil::CalcDamageValue(power, ElementalId::ID::FIRE, 1234,
                                                               ElementalId::ID::EARTH));
    }
}
BENCHMARK(BM_CalcDamageValue);

// Re-equipping everything, as the equipment window does on each change.
static void BM_StatusRecompute(benchmark::State& state) {
    PlayerStatusData status;
    int id = 1;
    for (auto _ : state) {
        id = id % 160 + 1;
        status.ChangeWeapon(static_cast<WeaponId::ID>(id), 250, 987654321);
        status.ChangeArmor(static_cast<ArmorId::ID>(id % 87 + 1), 250, 123456789);
        status.ChangeRing(static_cast<RingId::ID>(id % 19 + 1), 300);
        benchmark::DoNotOptimize(status.GetPhysicalPowerTotalValue());
    }
}
BENCHMARK(BM_StatusRecompute);

// Populating one floor: about thirty monster picks with their special roll.
static void BM_FloorEncounters(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        for (int cell = 0; cell < 30; ++cell) {
            const int s = ++seed;
            MonsterId::ID m = EncountMaster::GetMonsterBySpecial(s);
            if (m == MonsterId::ID::ZERO) {
                m = EncountMaster::GetMonsterByDungeon(DungeonId::ID::CAVE, 12, s);
            }
            benchmark::DoNotOptimize(m);
        }
    }
}
BENCHMARK(BM_FloorEncounters);
