/*
 * Edits pictures held as rows of characters. At answers '.' for a cell outside the grid and Put
 * ignores such a cell, so the pastes and transforms can run over the edges without checks of their
 * own. Put and the three pastes change the picture in place, while the transforms leave it alone
 * and return a new one.
 */
#include "Picture.h"

#include <algorithm>
#include <cstring>

namespace voxgen {

Picture::Picture(int width, int height)
    : mWidth(width),
      mHeight(height),
      mRows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.')) {}

Picture::Picture(std::initializer_list<const char*> rows) {
    for (const char* row : rows) {
        // The widest row must be known before the second loop, which pads shorter rows on the
        // right with '.'.
        mWidth = std::max(mWidth, static_cast<int>(std::strlen(row)));
    }
    for (const char* row : rows) {
        std::string line(row);
        line.resize(static_cast<size_t>(mWidth), '.');
        mRows.push_back(line);
    }
    mHeight = static_cast<int>(mRows.size());
}

char Picture::At(int col, int row) const {
    if (col < 0 || row < 0 || col >= mWidth || row >= mHeight) {
        return '.';
    }
    return mRows[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void Picture::Put(int col, int row, char ink) {
    if (col >= 0 && row >= 0 && col < mWidth && row < mHeight) {
        mRows[static_cast<size_t>(row)][static_cast<size_t>(col)] = ink;
    }
}

void Picture::Paste(const Picture& top, int col, int row) {
    for (int r = 0; r < top.Height(); ++r) {
        for (int c = 0; c < top.Width(); ++c) {
            if (top.Filled(c, r)) {
                Put(col + c, row + r, top.At(c, r));
            }
        }
    }
}

void Picture::PasteBehind(const Picture& back, int col, int row) {
    for (int r = 0; r < back.Height(); ++r) {
        for (int c = 0; c < back.Width(); ++c) {
            if (back.Filled(c, r) && !Filled(col + c, row + r)) {
                Put(col + c, row + r, back.At(c, r));
            }
        }
    }
}

void Picture::PasteInside(const Picture& top, int col, int row) {
    for (int r = 0; r < top.Height(); ++r) {
        for (int c = 0; c < top.Width(); ++c) {
            if (top.Filled(c, r) && Filled(col + c, row + r)) {
                Put(col + c, row + r, top.At(c, r));
            }
        }
    }
}

Picture Picture::Grown(int left, int top, int right, int bottom) const {
    // Paste copies ink only, so empty cells written as ' ' in the source come out as '.'.
    Picture out(mWidth + left + right, mHeight + top + bottom);
    out.Paste(*this, left, top);
    return out;
}

Picture Picture::MirroredX() const {
    Picture out(mWidth, mHeight);
    for (int r = 0; r < mHeight; ++r) {
        for (int c = 0; c < mWidth; ++c) {
            out.Put(mWidth - 1 - c, r, At(c, r));
        }
    }
    return out;
}

Picture Picture::Scaled(int factor) const {
    Picture out(mWidth * factor, mHeight * factor);
    for (int r = 0; r < out.Height(); ++r) {
        for (int c = 0; c < out.Width(); ++c) {
            // Integer division repeats each cell: with factor 3, columns 0 to 2 read column 0 and
            // columns 3 to 5 read column 1.
            out.Put(c, r, At(c / factor, r / factor));
        }
    }
    return out;
}

Picture Picture::Bobbed(int fromRow, int rows) const {
    Picture out(mWidth, mHeight);
    // The resting rows go in first so that the moved ones land on top. With fromRow 4 and rows 1,
    // row 3 covers ink in row 4 and row 0 ends up empty. Only ink is moved, so gaps in the moved
    // part don't erase what rests below.
    for (int r = fromRow; r < mHeight; ++r) {
        for (int c = 0; c < mWidth; ++c) {
            out.Put(c, r, At(c, r));
        }
    }
    for (int r = 0; r < fromRow; ++r) {
        for (int c = 0; c < mWidth; ++c) {
            if (Filled(c, r)) {
                out.Put(c, r + rows, At(c, r));
            }
        }
    }
    return out;
}

Picture Picture::Recoloured(char from, char to) const {
    Picture out = *this;
    for (std::string& row : out.mRows) {
        std::replace(row.begin(), row.end(), from, to);
    }
    return out;
}

Picture Picture::Outlined(char ink) const {
    Picture out = *this;
    for (int r = 0; r < mHeight; ++r) {
        for (int c = 0; c < mWidth; ++c) {
            // Neighbours are read from this picture and ink goes into the copy, which keeps the
            // outline one cell thick. Diagonal neighbours don't count, and ink on the picture's
            // border gets no outline beyond it.
            if (!Filled(c, r) &&
                (Filled(c - 1, r) || Filled(c + 1, r) || Filled(c, r - 1) || Filled(c, r + 1))) {
                out.Put(c, r, ink);
            }
        }
    }
    return out;
}

}  // namespace voxgen
