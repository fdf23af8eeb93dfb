#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace voxgen {

// A pixel-art picture as rows of characters, top row first; '.' and ' '
// are empty. Characters stand for colours chosen later (see ColourKey).
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);
    Picture(std::initializer_list<const char*> rows);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    char At(int col, int row) const;
    bool Filled(int col, int row) const { return IsInk(At(col, row)); }
    void Put(int col, int row, char ink);
    static bool IsInk(char c) { return c != '.' && c != ' ' && c != '\0'; }

    // Overlays the ink of `top` with its top-left corner at (col, row).
    void Paste(const Picture& top, int col, int row);
    // Overlays only where this picture is still empty: things behind the body.
    void PasteBehind(const Picture& back, int col, int row);
    // Overlays only where this picture already has ink.
    void PasteInside(const Picture& top, int col, int row);
    Picture Grown(int left, int top, int right, int bottom) const;  // adds empty margins
    Picture MirroredX() const;
    Picture Scaled(int factor) const;
    // Moves rows [0, fromRow) down by `rows`, leaving the rest in place: a bob.
    Picture Bobbed(int fromRow, int rows) const;
    // Replaces one ink by another.
    Picture Recoloured(char from, char to) const;
    // Adds `ink` around the silhouette where it is empty.
    Picture Outlined(char ink) const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::string> mRows;
};

}  // namespace voxgen
