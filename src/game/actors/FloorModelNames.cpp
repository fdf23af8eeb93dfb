/*
 * Lists model paths for one floor without loading anything. Of names the blocks, markers, monsters
 * and traps, while EffectsOf names the effect frames. Both take their monsters from MonstersOf, so
 * the two lists agree on who can appear. The paths are put together from the same folders and name
 * functions that the actors use, and a change to an actor's path has to be made here too.
 */
#include "game/actors/FloorModelNames.h"

#include <algorithm>
#include <array>

#include "game/actors/Effect.h"
#include "game/actors/FloorBlock.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterAi.h"
#include "game/actors/Trap.h"
#include "game/data/AttackParamMaster.h"
#include "game/data/DungeonParamData.h"
#include "game/data/MonsterParamMaster.h"
#include "game/ids/BlockId.h"
#include "game/rules/EncountMaster.h"
#include "game/rules/GameCalcUtil.h"

namespace {

constexpr int kFloorTypeSpan = 5;
constexpr std::array kRareMonsters = {MonsterId::ID::ROADRUNNER, MonsterId::ID::PUDDINGSLIME,
                                      MonsterId::ID::MIMIC};

// A monster has two picture models, ending in 1 and 2, the same paths that Monster::LoadBodyPics
// attaches.
void AddMonster(std::vector<std::string>& names, MonsterId::ID id) {
    const std::string path =
        std::string(Monster::MODEL_FOLDER) + MonsterParamMaster::GetParam(id).mNameFile;
    names.push_back(path + "1");
    names.push_back(path + "2");
}

// The floor's usual monsters, the rare ones and the boss on its floor.
std::vector<MonsterId::ID> MonstersOf(const DungeonParamData& dungeon, int floorNum) {
    const auto usual = EncountMaster::GetMonstersOfFloor(dungeon.mDungeonId, floorNum);
    std::vector<MonsterId::ID> monsters(usual.begin(), usual.end());
    // The rare monsters are added whatever the floor. One that is also among the usual ones
    // appears twice; Of passes such repeats on, while EffectsOf filters its paths.
    monsters.insert(monsters.end(), kRareMonsters.begin(), kRareMonsters.end());
    // The boss has the floor after the last usual one: with a last floor of 10 it is added on
    // floor 11 alone.
    if (dungeon.mBoss != MonsterId::ID::ZERO &&
        floorNum == EncountMaster::GetLastFloorNum(dungeon.mDungeonId) + 1) {
        monsters.push_back(dungeon.mBoss);
    }
    return monsters;
}

}  // namespace

FloorTypeId::ID FloorModelNames::FloorTypeOf(const DungeonParamData& dungeon, int floorNum,
                                             int dungeonSeed) {
    if (dungeon.mFloorType != FloorTypeId::ID::ZERO) {
        return dungeon.mFloorType;
    }
    // The rounding up groups floors by five: (1 + 4) / 5 and (5 + 4) / 5 both give 1, and (6 + 4)
    // / 5 gives 2, so floors 6 to 10 share the next draw.
    return floorNum < 1 ? FloorTypeId::ID::PLAIN
                        : GameCalcUtil::GetRandomFloorType(
                              dungeonSeed, (floorNum + kFloorTypeSpan - 1) / kFloorTypeSpan);
}

std::vector<std::string> FloorModelNames::Of(const DungeonParamData& dungeon, int floorNum,
                                             int dungeonSeed) {
    std::vector<std::string> names;
    const FloorTypeId::ID floorType = FloorTypeOf(dungeon, floorNum, dungeonSeed);
    // Walks the ids as numbers with both ends included, so a block id has to lie between BLOCK and
    // WALLEDGE to be named.
    for (int block = static_cast<int>(BlockId::ID::BLOCK);
         block <= static_cast<int>(BlockId::ID::WALLEDGE); ++block) {
        names.push_back(std::string(FloorBlock::BLOCK_FOLDER) +
                        BlockId::GetFileName(floorType, static_cast<BlockId::ID>(block)));
    }
    names.push_back(std::string(FloorBlock::BLOCK_FOLDER) +
                    BlockId::GetSeeThroughFileName(floorType, BlockId::ID::WALLHALF));
    names.push_back(RED_CONE_MODEL);
    names.push_back(ATK_RANGE_MODEL);
    for (const MonsterId::ID monster : MonstersOf(dungeon, floorNum)) {
        AddMonster(names, monster);
    }
    // Unlike the block range, this one stops before its end id, so NUM is not asked for a file
    // name.
    for (int trap = static_cast<int>(TrapId::ID::COIN); trap < static_cast<int>(TrapId::ID::NUM);
         ++trap) {
        names.push_back(std::string(Trap::MODEL_FOLDER) +
                        TrapId::GetFileName(static_cast<TrapId::ID>(trap)));
    }
    return names;
}

std::vector<std::string> FloorModelNames::EffectsOf(const DungeonParamData& dungeon, int floorNum,
                                                    const std::vector<EffectId::ID>& heroEffects) {
    // Works on a copy, which may hold the same effect many times; repeats are dropped later by
    // path.
    std::vector<EffectId::ID> effects = heroEffects;
    for (const MonsterId::ID monster : MonstersOf(dungeon, floorNum)) {
        const MonsterParamData& param = MonsterParamMaster::GetParam(monster);
        effects.push_back(AttackParamMaster::GetParam(param.mNormalAttack).mEffect);
        for (const AttackId::ID special : MonsterAi::SpecialAttacksOf(param.mMonsterAi)) {
            effects.push_back(AttackParamMaster::GetParam(special).mEffect);
        }
    }
    effects.push_back(EffectId::ID::POISON);
    std::vector<std::string> names;
    for (const EffectId::ID effect : effects) {
        for (int count = 0; count < Effect::FRAME_NUM; ++count) {
            std::string path = Effect::GetFramePath(Effect::GetFrameIndex(effect, count));
            // An effect id outside 1..36 gives frame -1 and so an empty path, which is skipped
            // here. Attacks without a picture thus need no check of their own.
            if (!path.empty() && std::find(names.begin(), names.end(), path) == names.end()) {
                names.push_back(std::move(path));
            }
        }
    }
    return names;
}
