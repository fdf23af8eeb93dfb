#include "game/actors/FloorModelNames.h"

#include <array>

#include "game/actors/FloorBlock.h"
#include "game/actors/Monster.h"
#include "game/actors/Trap.h"
#include "game/data/DungeonParamData.h"
#include "game/data/MonsterParamMaster.h"
#include "game/ids/BlockId.h"
#include "game/rules/EncountMaster.h"
#include "game/rules/GameCalcUtil.h"

namespace {

constexpr int kFloorTypeSpan = 5;
constexpr std::array kRareMonsters = {MonsterId::ID::ROADRUNNER, MonsterId::ID::PUDDINGSLIME,
                                      MonsterId::ID::MIMIC};

void AddMonster(std::vector<std::string>& names, MonsterId::ID id) {
    const std::string path =
        std::string(Monster::MODEL_FOLDER) + MonsterParamMaster::GetParam(id).mNameFile;
    names.push_back(path + "1");
    names.push_back(path + "2");
}

}  // namespace

FloorTypeId::ID FloorModelNames::FloorTypeOf(const DungeonParamData& dungeon, int floorNum,
                                             int dungeonSeed) {
    if (dungeon.mFloorType != FloorTypeId::ID::ZERO) {
        return dungeon.mFloorType;
    }
    return floorNum < 1 ? FloorTypeId::ID::PLAIN
                        : GameCalcUtil::GetRandomFloorType(
                              dungeonSeed, (floorNum + kFloorTypeSpan - 1) / kFloorTypeSpan);
}

std::vector<std::string> FloorModelNames::Of(const DungeonParamData& dungeon, int floorNum,
                                             int dungeonSeed) {
    std::vector<std::string> names;
    const FloorTypeId::ID floorType = FloorTypeOf(dungeon, floorNum, dungeonSeed);
    for (int block = static_cast<int>(BlockId::ID::BLOCK);
         block <= static_cast<int>(BlockId::ID::WALLEDGE); ++block) {
        names.push_back(std::string(FloorBlock::BLOCK_FOLDER) +
                        BlockId::GetFileName(floorType, static_cast<BlockId::ID>(block)));
    }
    names.push_back(std::string(FloorBlock::BLOCK_FOLDER) +
                    BlockId::GetSeeThroughFileName(floorType, BlockId::ID::WALLHALF));
    for (const MonsterId::ID monster :
         EncountMaster::GetMonstersOfFloor(dungeon.mDungeonId, floorNum)) {
        AddMonster(names, monster);
    }
    for (const MonsterId::ID monster : kRareMonsters) {
        AddMonster(names, monster);
    }
    if (dungeon.mBoss != MonsterId::ID::ZERO &&
        floorNum == EncountMaster::GetLastFloorNum(dungeon.mDungeonId) + 1) {
        AddMonster(names, dungeon.mBoss);
    }
    for (int trap = static_cast<int>(TrapId::ID::COIN); trap < static_cast<int>(TrapId::ID::NUM);
         ++trap) {
        names.push_back(std::string(Trap::MODEL_FOLDER) +
                        TrapId::GetFileName(static_cast<TrapId::ID>(trap)));
    }
    return names;
}
