/*
 * Draws one line of text into an image with a tiny built-in font. Draw looks up a pattern for each
 * character and paints its '#' cells as squares of `scale` pixels; Width gives the space that text
 * takes. Both use the same advance of GLYPH_W + 1 cells per character, so a change of spacing has
 * to be made in both.
 */
#include "TinyFont.h"

#include <cctype>

namespace voxgen {

namespace {

// Five rows of three pixels per glyph, top row first.
const char* GlyphOf(char c) {
    // Lower-case letters share the capitals' glyphs. The cast is needed because toupper is
    // undefined for negative char values other than EOF.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            // Cut into threes this reads .#. #.# ### #.# #.# from top to bottom.
            return ".#.#.#####.##.#";
        case 'B':
            return "##.#.###.#.###.";
        case 'C':
            return ".###..#..#...##";
        case 'D':
            return "##.#.##.##.###.";
        case 'E':
            return "####..####..###";
        case 'F':
            return "####..####..#..";
        case 'G':
            return ".###..#.##.#.##";
        case 'H':
            return "#.##.#####.##.#";
        case 'I':
            return "###.#..#..#.###";
        case 'J':
            return "..#..#..##.#.#.";
        case 'K':
            return "#.##.###.#.##.#";
        case 'L':
            return "#..#..#..#..###";
        case 'M':
            return "#.#####.##.##.#";
        case 'N':
            return "##.#.##.##.##.#";
        case 'O':
            return ".#.#.##.##.#.#.";
        case 'P':
            return "##.#.###.#..#..";
        case 'Q':
            return ".#.#.##.##.#..#";
        case 'R':
            return "##.#.###.#.##.#";
        case 'S':
            return ".###...#...###.";
        case 'T':
            return "###.#..#..#..#.";
        case 'U':
            return "#.##.##.##.####";
        case 'V':
            return "#.##.##.##.#.#.";
        case 'W':
            return "#.##.##.#####.#";
        case 'X':
            return "#.##.#.#.#.##.#";
        case 'Y':
            return "#.##.#.#..#..#.";
        case 'Z':
            return "###..#.#.#..###";
        case '0':
            return "####.##.##.####";
        case '1':
            return ".#.##..#..#.###";
        case '2':
            return "###..#####..###";
        case '3':
            return "###..####..####";
        case '4':
            return "#.##.####..#..#";
        case '5':
            return "####..###..####";
        case '6':
            return "####..####.####";
        case '7':
            return "###..#..#..#..#";
        case '8':
            return "####.#####.####";
        case '9':
            return "####.####..####";
        case '_':
            return "............###";
        case '-':
            return "......###......";
        case '.':
            return ".............#.";
        case '+':
            return "....#.###.#....";
        case '/':
            return "..#..#.#.#..#..";
        default:
            // A space or a character without a glyph comes out blank but still takes up its place
            // in the line.
            return "...............";
    }
}

}  // namespace

void TinyFont::Draw(Image& image, int x, int y, const std::string& text, Rgb colour, int scale) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Text is read byte by byte, so a character of several bytes in UTF-8 leaves several blank
        // places.
        const char* glyph = GlyphOf(text[i]);
        const int gx = x + static_cast<int>(i) * (GLYPH_W + 1) * scale;
        // The check for '\0' stops a pattern that is too short from being read past its end.
        for (int p = 0; p < GLYPH_W * GLYPH_H && glyph[p] != '\0'; ++p) {
            if (glyph[p] == '#') {
                // The remainder is the column and the quotient the row: with a glyph width of 3, p
                // = 7 is column 1 of row 2.
                const int px = gx + (p % GLYPH_W) * scale;
                const int py = y + (p / GLYPH_W) * scale;
                // Only '#' cells are painted, so the background shows through the rest.
                image.FillRect(px, py, px + scale - 1, py + scale - 1, colour);
            }
        }
    }
}

int TinyFont::Width(const std::string& text, int scale) {
    // The gap after the last character is taken off: three characters of width 3 at scale 2 give 3
    // * 4 * 2 - 2 = 22. Empty text has no gap to remove and would come out negative, hence its own
    // case.
    return text.empty() ? 0 : static_cast<int>(text.size()) * (GLYPH_W + 1) * scale - scale;
}

}  // namespace voxgen
