#include "game/save/SaveWriter.h"

#include <algorithm>

#include "game/save/SaveSlots.h"
#include "game/save/SaveStore.h"

namespace {

std::string WhatOf(const std::vector<SaveFileWrite>& writes) {
    std::string what;
    for (const SaveFileWrite& write : writes) {
        what += (what.empty() ? "" : ", ") + std::string(write.mSlot.mWhat);
    }
    return what;
}

}  // namespace

void SaveWriter::Recover() {
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    if (!store) {
        return;
    }
    const std::string folder = store->GetDataPath();
    std::string error;
    if (!store->Recover(folder + SaveSlots::JOURNAL_PATH, SaveSlots::All(folder), error)) {
        store->Log("ketl recover error : " + error);
    }
}

std::vector<SaveFileWrite> SaveWriter::WithUnsaved(std::vector<SaveFileWrite> writes) {
    for (SaveFileWrite& unsaved : mUnsaved) {
        const bool replaced = std::any_of(writes.begin(), writes.end(), [&](const auto& write) {
            return write.mSlot.mMainPath == unsaved.mSlot.mMainPath;
        });
        if (!replaced) {
            writes.push_back(std::move(unsaved));
        }
    }
    mUnsaved.clear();
    return writes;
}

void SaveWriter::Save(std::vector<SaveFileWrite> writes) {
    writes = WithUnsaved(std::move(writes));
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    if (!store || writes.empty()) {
        return;
    }
    const std::string folder = store->GetDataPath();
    const std::string journalPath = folder + SaveSlots::JOURNAL_PATH;
    std::string error;
    // A commit left half done by an earlier failure is finished first.
    const bool saved = store->Recover(journalPath, SaveSlots::All(folder), error) &&
                       store->Commit(writes, journalPath, error);
    if (!saved) {
        store->Log("ketl save error : " + WhatOf(writes) + " : " + error);
        ++mFailureCount;
        mUnsaved = std::move(writes);
        return;
    }
    for (const SaveFileWrite& write : writes) {
        store->Log(std::string("ketl save success : ") + write.mSlot.mWhat);
    }
}
