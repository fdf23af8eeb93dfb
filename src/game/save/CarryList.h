#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/save/SaveField.h"

// A view of one carry list of the progress record: one to three parallel
// slot arrays (identifier, then level and eigenvalue where the kind has
// them) and the equipped slot, if the kind has one. Slots 0-5 are carried,
// slot 6 holds the overflow piece.
class CarryList {
public:
    static constexpr int SLOT_NUM = 7;
    static constexpr int MAX_ARRAYS = 3;
    using Slot = std::array<int32_t, MAX_ARRAYS>;  // identifier, level, eigenvalue
    static constexpr Slot EMPTY_SLOT{0, 1, 0};

    // `starterId` fills slot 0 when the arrays are created (0 for none).
    CarryList(std::initializer_list<SaveArray*> arrays, int32_t* equippedIndex, int32_t starterId);

    // Creates the arrays when any is absent; extends short ones with empty slots.
    void Check();
    void Set(int index, const Slot& slot);
    int Add(const Slot& slot);
    // Outputs EMPTY_SLOT and returns false for an index outside the slots.
    bool Get(int index, Slot& slot);
    bool Erase(int index);
    bool IsExist(int index);
    // Level of the equipped slot plus one, refused at `maxLevel` or above.
    bool UpgradeEquipped(int32_t maxLevel);

private:
    static bool InRange(int index) { return index >= 0 && index < SLOT_NUM; }
    void Write(int index, const Slot& slot);
    Slot Read(int index) const;

    std::array<SaveArray*, MAX_ARRAYS> mArrays{};
    int mArrayCount = 0;
    int32_t* mEquippedIndex;
    int32_t mStarterId;
};
