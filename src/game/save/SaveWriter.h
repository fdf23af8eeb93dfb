#pragma once

#include <string>
#include <vector>

#include "game/save/SaveFileWrite.h"

// Writes save files through the running engine's store, several at once as
// one commit. A save that fails is kept and goes again with the next one, so
// records that changed together still land together.
class SaveWriter {
public:
    // Finishes a commit that a stop broke off; before anything is loaded.
    void Recover();
    void Save(std::vector<SaveFileWrite> writes);

    // Saves that failed since the process started.
    int GetFailureCount() const { return mFailureCount; }
    bool HasUnsaved() const { return !mUnsaved.empty(); }

private:
    // `writes` plus the unsaved files it does not replace.
    std::vector<SaveFileWrite> WithUnsaved(std::vector<SaveFileWrite> writes);

    std::vector<SaveFileWrite> mUnsaved;
    int mFailureCount = 0;
};
