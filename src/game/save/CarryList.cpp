/*
 * Works on slot arrays owned by someone else, through the pointers given to the constructor, so
 * each change lands directly in the owner's record. The public operations run Check first, which
 * makes the arrays present and long enough. Only after that may Write and Read be used, as they
 * test neither the arrays nor the index.
 */
#include "game/save/CarryList.h"

CarryList::CarryList(std::initializer_list<SaveArray*> arrays, int32_t* equippedIndex,
                     int32_t starterId)
    : mEquippedIndex(equippedIndex), mStarterId(starterId) {
    for (SaveArray* array : arrays) {
        if (mArrayCount < MAX_ARRAYS) {
            mArrays[static_cast<size_t>(mArrayCount++)] = array;
        }
    }
}

void CarryList::Check() {
    bool anyAbsent = false;
    for (int a = 0; a < mArrayCount; ++a) {
        anyAbsent = anyAbsent || !mArrays[static_cast<size_t>(a)]->has_value();
    }
    for (int a = 0; a < mArrayCount; ++a) {
        SaveArray& array = *mArrays[static_cast<size_t>(a)];
        // Parallel arrays cannot be matched when one is missing, so all are reset, including those
        // that were present.
        if (anyAbsent) {
            array.emplace(SLOT_NUM, EMPTY_SLOT[static_cast<size_t>(a)]);
        } else if (array->size() < SLOT_NUM) {
            // Short arrays come only from damaged or foreign files.
            array->resize(SLOT_NUM, EMPTY_SLOT[static_cast<size_t>(a)]);
        }
    }
    // The starter comes only with newly created arrays; erasing the last piece later does not
    // bring it back.
    if (anyAbsent && mStarterId != 0) {
        Write(0, {mStarterId, 1, 0});
    }
}

void CarryList::Write(int index, const Slot& slot) {
    for (int a = 0; a < mArrayCount; ++a) {
        (**mArrays[static_cast<size_t>(a)])[static_cast<size_t>(index)] =
            slot[static_cast<size_t>(a)];
    }
}

CarryList::Slot CarryList::Read(int index) const {
    // Parts without an array keep their empty values: a ring with identifier 4 and level 3 reads
    // as 4, 3, 0.
    Slot slot = EMPTY_SLOT;
    for (int a = 0; a < mArrayCount; ++a) {
        slot[static_cast<size_t>(a)] =
            (**mArrays[static_cast<size_t>(a)])[static_cast<size_t>(index)];
    }
    return slot;
}

void CarryList::Set(int index, const Slot& slot) {
    Check();
    if (InRange(index)) {
        Write(index, slot);
    }
}

int CarryList::Add(const Slot& slot) {
    Check();
    // The overflow slot is the fallback: when slots 0 to 5 are all taken, the new piece goes to
    // slot 6 and replaces whatever it held.
    int index = SLOT_NUM - 1;
    for (int i = 0; i < SLOT_NUM - 1; ++i) {
        if (Read(i)[0] == 0) {
            index = i;
            break;
        }
    }
    Write(index, slot);
    return index;
}

bool CarryList::Get(int index, Slot& slot) {
    Check();
    if (!InRange(index)) {
        slot = EMPTY_SLOT;
        return false;
    }
    slot = Read(index);
    return true;
}

bool CarryList::Erase(int index) {
    Check();
    if (!InRange(index)) {
        return false;
    }
    for (int i = index; i < SLOT_NUM - 1; ++i) {
        Write(i, Read(i + 1));
    }
    Write(SLOT_NUM - 1, EMPTY_SLOT);
    // The pieces behind the gap moved down by one, so the index follows its piece: erasing slot 1
    // while slot 3 is equipped makes it 2.
    if (mEquippedIndex != nullptr && index < *mEquippedIndex) {
        --*mEquippedIndex;
    }
    return true;
}

bool CarryList::IsExist(int index) {
    Check();
    return InRange(index) && Read(index)[0] != 0;
}

bool CarryList::UpgradeEquipped(int32_t maxLevel) {
    Check();
    if (mEquippedIndex == nullptr || !InRange(*mEquippedIndex)) {
        return false;
    }
    Slot slot = Read(*mEquippedIndex);
    if (slot[1] >= maxLevel) {
        return false;
    }
    ++slot[1];
    Write(*mEquippedIndex, slot);
    return true;
}
