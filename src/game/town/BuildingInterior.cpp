/*
 * Builds small rooms out of floor blocks from constant tables. A table lists runs of equal blocks,
 * PutRuns clears the old room and expands the runs into cells, and PutBlock clones the template
 * for one cell. CreateInteriorObject has to come first, because it makes the template and the
 * group that the other methods work on; without them PutBlock and ClearBlock do nothing. The room
 * stays empty until one of the Init methods is called.
 */
#include "game/town/BuildingInterior.h"

#include <span>

#include "engine/SceneObject.h"
#include "game/actors/FloorBlock.h"

namespace {

// One run of equal blocks on a row of a room: cells x0..x1 at depth z.
struct BlockRun {
    // Both ends of a run are included, so mX0 = 1 and mX1 = 4 give four blocks, and equal ends
    // give one.
    int mZ;
    int mX0;
    int mX1;
    const char* mFileName;
    DirectionId::ID mDirection = DirectionId::ID::DOWN;
};

// The runs of a row meet without gaps or overlaps: row -1 is 0, 1 to 4, 5 and 6. The room is seven
// cells wide and six rows deep, 42 blocks in all. Keep this when editing, since PutBlock does not
// check whether a cell is already taken.
constexpr BlockRun TITLE_ROOM[] = {
    {0, 0, 6, "plain_walledge"},  {-1, 0, 0, "plain_walledge"},
    {-1, 1, 4, "volcano_block"},  {-1, 5, 5, "cave_stairs", DirectionId::ID::RIGHT},
    {-1, 6, 6, "plain_walledge"}, {-2, 0, 0, "plain_walledge"},
    {-2, 1, 1, "cave_wallfull"},  {-2, 2, 5, "volcano_block"},
    {-2, 6, 6, "plain_walledge"}, {-3, 0, 0, "plain_walledge"},
    {-3, 1, 1, "cave_wallfull"},  {-3, 2, 5, "volcano_block"},
    {-3, 6, 6, "plain_walledge"}, {-4, 0, 0, "plain_walledge"},
    {-4, 1, 1, "cave_wallfull"},  {-4, 2, 5, "volcano_block"},
    {-4, 6, 6, "plain_walledge"}, {-5, 0, 0, "plain_walledge"},
    {-5, 1, 4, "cave_wallhalf"},  {-5, 5, 5, "cave_wallfull"},
    {-5, 6, 6, "plain_walledge"},
};

// Eight cells by seven rows. The stairs at x 4 lead from the carpet to the raised part, where the
// chair stands at x 6 on row -3; the castle scene puts the king at x 5, just in front of it.
constexpr BlockRun CASTLE_ROOM[] = {
    {0, 0, 7, "plain_walledge"},      {-1, 0, 6, "temple_block"},   {-1, 7, 7, "plain_walledge"},
    {-2, 0, 3, "castle_carpet_edge"}, {-2, 4, 4, "castle_stairs"},  {-2, 5, 6, "castle_upland"},
    {-2, 7, 7, "plain_walledge"},     {-3, 0, 3, "castle_carpet"},  {-3, 4, 4, "castle_stairs"},
    {-3, 5, 5, "castle_upland"},      {-3, 6, 6, "castle_chair"},   {-3, 7, 7, "plain_walledge"},
    {-4, 0, 3, "castle_carpet_edge"}, {-4, 4, 4, "castle_stairs"},  {-4, 5, 6, "castle_upland"},
    {-4, 7, 7, "plain_walledge"},     {-5, 0, 6, "temple_block"},   {-5, 7, 7, "plain_walledge"},
    {-6, 0, 6, "temple_block"},       {-6, 7, 7, "plain_walledge"},
};

// Eight cells by five rows. The tables form an L: x 4 on rows -1 to -3, then x 4 to 6 on row -4.
constexpr BlockRun BLACKSMITH_ROOM[] = {
    {0, 0, 7, "plain_walledge"},    {-1, 0, 3, "blacksmith_block"}, {-1, 4, 4, "blacksmith_table"},
    {-1, 5, 6, "blacksmith_block"}, {-1, 7, 7, "plain_walledge"},   {-2, 0, 3, "blacksmith_block"},
    {-2, 4, 4, "blacksmith_table"}, {-2, 5, 6, "blacksmith_block"}, {-2, 7, 7, "plain_walledge"},
    {-3, 0, 3, "blacksmith_block"}, {-3, 4, 4, "blacksmith_table"}, {-3, 5, 6, "blacksmith_block"},
    {-3, 7, 7, "plain_walledge"},   {-4, 0, 3, "blacksmith_block"}, {-4, 4, 6, "blacksmith_table"},
    {-4, 7, 7, "plain_walledge"},
};

}  // namespace

BuildingInterior* BuildingInterior::CreateInteriorObject(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("BuildingInterior", parent);
    auto* interior = root->AddComponent<BuildingInterior>();
    interior->BLOCK_TEMPLATE = FloorBlock::CreateTemplate(root);
    interior->BLOCK_GROUP = engine::SceneObject::Create("BlockGroup", root);
    return interior;
}

void BuildingInterior::ClearBlock() {
    if (BLOCK_GROUP == nullptr) {
        return;
    }
    for (const auto& child : BLOCK_GROUP->GetChildren()) {
        // A child already marked as destroyed can still be in the list, so it is passed over and
        // not destroyed twice.
        if (!child->IsDestroyed()) {
            engine::SceneObject::Destroy(child.get());
        }
    }
}

void BuildingInterior::PutBlock(int x, int z, DirectionId::ID dir, const std::string& fileName) {
    if (BLOCK_TEMPLATE == nullptr || BLOCK_GROUP == nullptr) {
        return;
    }
    engine::SceneObject* object = engine::SceneObject::Instantiate(*BLOCK_TEMPLATE, BLOCK_GROUP);
    // The template is kept hidden, so its clone has to be switched on.
    object->SetActive(true);
    auto* block = object->GetComponent<FloorBlock>();
    block->SetBlockEnableFlg(true);
    // Blocks lie at height -1, which puts their cell directly below the figures standing at height
    // 0.
    block->SetGridPos(x, -1, z);
    block->SetDirection(dir);
    block->ChangeBlockByFilePath(BLOCK_FOLDER + fileName);
}

namespace {

void PutRuns(BuildingInterior& interior, std::span<const BlockRun> runs) {
    // Clearing first means that a second Init call replaces the room and does not stack blocks in
    // the same cells.
    interior.ClearBlock();
    for (const BlockRun& run : runs) {
        for (int x = run.mX0; x <= run.mX1; ++x) {
            interior.PutBlock(x, run.mZ, run.mDirection, run.mFileName);
        }
    }
}

}  // namespace

void BuildingInterior::InitTitleInterior() {
    PutRuns(*this, TITLE_ROOM);
}
void BuildingInterior::InitCastleInterior() {
    PutRuns(*this, CASTLE_ROOM);
}
void BuildingInterior::InitBlacksmithInterior() {
    PutRuns(*this, BLACKSMITH_ROOM);
}
