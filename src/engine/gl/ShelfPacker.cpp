/*
 * Packs rectangles into a square by filling horizontal shelves from left to right, opening a new
 * shelf below the last when none suits.
 */
#include "engine/gl/ShelfPacker.h"

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > mSize || height > mSize) {
        return std::nullopt;
    }
    // The lowest shelf that fits without wasting more than half its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : mShelves) {
        // Height 10 may go on shelves 10 to 20 high, but not on one of 21, since 10 * 2 < 21.
        if (height <= shelf.mHeight && height * 2 >= shelf.mHeight &&
            shelf.mUsedWidth + width <= mSize &&
            (best == nullptr || shelf.mHeight < best->mHeight)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        const int top = mShelves.empty() ? 0 : mShelves.back().mY + mShelves.back().mHeight;
        if (top + height > mSize) {
            return std::nullopt;
        }
        mShelves.push_back({top, height, 0});
        best = &mShelves.back();
    }
    const Spot spot{best->mUsedWidth, best->mY};
    best->mUsedWidth += width;
    return spot;
}

}  // namespace engine
