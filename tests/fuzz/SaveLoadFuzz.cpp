// Feeds arbitrary bytes to the three save-record loads and to what the game
// does with a loaded record first. Any crash, overrun or unbounded
// allocation is a finding; a record that loads must also survive a rewrite.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/save/BoxManager.h"
#include "game/save/BoxSaveData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/SystemSaveData.h"

namespace {

template <class Record>
void ExpectRewriteLoads(const Record& record) {
    Record again;
    std::string error;
    if (!Record::Codec().Decode(Record::Codec().Encode(record), again, error)) {
        __builtin_trap();
    }
}

void UsePlayer(PlayerSaveData& player) {
    WeaponId::ID weapon;
    ArmorId::ID armor;
    RingId::ID ring;
    int level = 0;
    int eigenvalue = 0;
    for (int index = -1; index <= 7; ++index) {
        player.GetCarryWeapon(index, weapon, level, eigenvalue);
        player.GetCarryArmor(index, armor, level, eigenvalue);
        player.GetCarryRing(index, ring, level);
        player.GetCarryItem(index);
    }
    player.UpgradeEquipWeapon();
    player.UpgradeEquipArmor();
    player.EraseCarryWeapon(0);
    player.AddCarryItem(ItemId::ID::HERB);
    player.AddMoney(player.mMoney);
    player.AddHp(player.mStatusHpNow);
    for (int id = -1; id <= 12; ++id) {
        player.GetClearRecord(static_cast<DungeonId::ID>(id));
        player.CheckClearDungeonFlg(static_cast<DungeonId::ID>(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string error;

    SystemSaveData system;
    if (SystemSaveData::Codec().Decode(bytes, system, error)) {
        ExpectRewriteLoads(system);
    }

    PlayerSaveData player;
    if (PlayerSaveData::Codec().Decode(bytes, player, error)) {
        UsePlayer(player);
        ExpectRewriteLoads(player);
    }

    // The path of the save dump: any root object, then each record's schema.
    const nrbf::ReadResult any = nrbf::Reader::Read(bytes);
    if (any.mRecord) {
        std::vector<size_t> order;
        SystemSaveData::Codec().GetSchema().Match(*any.mRecord, order, error);
        PlayerSaveData::Codec().GetSchema().Match(*any.mRecord, order, error);
        BoxSaveData::Codec().GetSchema().Match(*any.mRecord, order, error);
    }

    BoxSaveData box;
    if (BoxSaveData::Codec().Decode(bytes, box, error)) {
        BoxManager manager;
        box.CopySaveData2ManagerData(manager);
        BoxSaveData written;
        written.CopyManagerData2SaveData(manager);
        ExpectRewriteLoads(written);
    }
    return 0;
}
