#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places rectangles into a fixed square in rows ("shelves"): good enough for
// glyphs and interface pictures, which come in few heights.
class ShelfPacker {
public:
    struct Spot {
        int mX = 0;
        int mY = 0;
    };

    explicit ShelfPacker(int size) : mSize(size) {}

    std::optional<Spot> Insert(int width, int height);
    void Clear() { mShelves.clear(); }
    int GetSize() const { return mSize; }

private:
    struct Shelf {
        int mY = 0;
        int mHeight = 0;
        int mUsedWidth = 0;
    };
    int mSize;
    std::vector<Shelf> mShelves;
};

}  // namespace engine
