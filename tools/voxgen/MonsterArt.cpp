/*
 * Holds the hand-drawn art a monster is put together from, with each letter standing for an ink
 * and a dot for an empty cell. Plan gives the body for a Family: one or two frames plus the points
 * where head and hand lie. ExtraPicture gives an add-on drawing and writes the cell by which it is
 * to be attached, and OnHead tells whether that cell belongs on the head. Plans are looked up by
 * enum position in a table built on first use, while extras are chosen by a switch, so the two
 * grow by different rules.
 */
#include "MonsterArt.h"

#include <cstddef>
#include <iterator>

namespace voxgen {

// Inks: B/b/L body, A/a accent, C belly, W white, K black, R mouth red,
// Y yellow, G/g metal, T/t wood, N/n green, O orange, P pink, w bone,
// E/e/l the monster's element.
BodyPlan MonsterArt::Plan(Family family) {
    // By Family, in its order; what a plan leaves out keeps BodyPlan's defaults.
    static const BodyPlan PLANS[] = {
        // Slime
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    ".......L........",
                    "......LBBb......",
                    ".....LBBBBb.....",
                    "....LBBBBBBb....",
                    "...LBBBBBBBBb...",
                    "...BWKBBWKBBb...",
                    "..BBWKBBWKBBBb..",
                    "..BBBBBBBBBBBb..",
                    "..BBBRRRBBBBBb..",
                    "..bBBBBBBBBBbb..",
                    "...bbbbbbbbbb...",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "......LBBBb.....",
                    "....LLBBBBBBb...",
                    "...LBBBBBBBBBb..",
                    "..BBWKBBWKBBBb..",
                    ".BBBWKBBWKBBBBb.",
                    ".BBBBBBBBBBBBBb.",
                    ".BBBBRRRBBBBBBb.",
                    ".bBBBBBBBBBBBbb.",
                    "..bbbbbbbbbbbb..",
                },
            .mHeadCol = 7,
            .mHeadRow = 5,
            .mHandCol = 2,
            .mHandRow = 12,
            .mFrame2Drop = 2,
        },
        // Beast
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "..A.A...........",
                    ".ABBAB..........",
                    ".BBBBBB.........",
                    "BBWKBBB......bb.",
                    "BBBBBBBBBBBBBb..",
                    "KBBBBBBBBBBBBb..",
                    ".RRBBCCCCCBBBB..",
                    "...BBCCCCCBBBb..",
                    "...BBBBBBBBBBb..",
                    "...BB.bb..BB.b..",
                    "...BB.bb..BB.b..",
                    "...bb.bb..bb.bb.",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "..A.A...........",
                    ".ABBAB..........",
                    ".BBBBBB......bb.",
                    "BBWKBBBBBBBBBb..",
                    "BBBBBBBBBBBBBb..",
                    "KRRBBCCCCCBBBB..",
                    "...BBCCCCCBBBb..",
                    "...BBBBBBBBBBb..",
                    "..BB..bb.BB..b..",
                    "..BB..bb.BB..b..",
                    "..bb...bbbb...b.",
                },
            .mHeadCol = 3,
            .mHeadRow = 4,
            .mHandCol = 2,
            .mHandRow = 12,
        },
        // BigBeast
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "..A..A..........",
                    ".ABBBBA.........",
                    ".BBBBBBB........",
                    "BWKBBBBBBBBBBB..",
                    "BBBBBBBBBBBBBBB.",
                    "KBBBBBBBBBBBBBBb",
                    "RRBBBBBBBBBBBBBb",
                    ".RBBCCCCCCBBBBBb",
                    "..BBCCCCCCCBBBBb",
                    "..BBBBBBBBBBBBBb",
                    "..BBBBBBBBBBBBb.",
                    "..BBB.bbb.BBB.b.",
                    "..BBB.bbb.BBB...",
                    ".bbbb.bbbbbbbb..",
                },
            .mFeetRow = 13,
            .mHeadCol = 4,
            .mHeadRow = 2,
            .mHandCol = 1,
            .mHandRow = 10,
        },
        // Giraffe
        {
            .mFrame1 =
                {
                    "..A.A...........",
                    "..BBBB..........",
                    ".BWKBBB.........",
                    "BBBBBBB.........",
                    "KBB.BBb.........",
                    "....BAB.........",
                    "....BBB.........",
                    "....BAB.........",
                    "....BBBBBBBBBB..",
                    "....BBABBBABBBb.",
                    "....BBBBABBBBBb.",
                    "....BABBBBBABBb.",
                    ".....BB.bb.BB.b.",
                    ".....BB.bb.BB...",
                    ".....BB.bb.BB...",
                    ".....bb.bb.bb...",
                },
            .mFeetRow = 12,
            .mHeadCol = 4,
            .mHeadRow = 0,
            .mHandCol = 4,
            .mHandRow = 10,
        },
        // Horse
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "...AA...........",
                    "..ABBB..........",
                    ".BBWKBA.........",
                    "BBBBBBAA........",
                    "KBB.BBBA........",
                    "....BBBBBBBBBBA.",
                    "....BBBBBBBBBBAA",
                    "....BBBBBBBBBBBA",
                    "....BBBBBBBBBBb.",
                    ".....BB....BB...",
                    ".....BB....BB...",
                    ".....BB....BB...",
                    ".....BB....BB...",
                    ".....aa....aa...",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "...AA...........",
                    "..ABBB..........",
                    ".BBWKBA.........",
                    "BBBBBBAA........",
                    "KBB.BBBA........",
                    "....BBBBBBBBBBA.",
                    "....BBBBBBBBBBAA",
                    "....BBBBBBBBBBBA",
                    "....BBBBBBBBBBb.",
                    "....BB......BB..",
                    "...BB........BB.",
                    "...BB.......BB..",
                    "...B.........B..",
                    "..aa........aa..",
                },
            .mHeadCol = 3,
            .mHeadRow = 2,
            .mHandCol = 1,
            .mHandRow = 7,
            .mFrame2Drop = 0,
        },
        // Elephant
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "...BBBBB........",
                    "..BBBBBBBA......",
                    ".BBWKBBBAA......",
                    "BBBBBBBBAABBBBB.",
                    "BBWBBBBBAABBBBBB",
                    "BBW.BBBBBBBBBBBb",
                    "BB..BBBBBBBBBBBb",
                    "BB..BBBBBBBBBBBb",
                    "B...BBBBBBBBBBBb",
                    "B...BBBBBBBBBBb.",
                    "....BBB.bbb.BBB.",
                    "....BBB.bbb.BBB.",
                    "....BBB.bbb.BBB.",
                    "....bbb.bbb.bbb.",
                },
            .mFeetRow = 12,
            .mHeadCol = 5,
            .mHeadRow = 2,
            .mHandCol = 1,
            .mHandRow = 9,
        },
        // Biped
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "......BBBB......",
                    ".....BBBBBB.....",
                    "....BWKBBBB.....",
                    "....BBBBBBB.....",
                    "....BRRBBBb.....",
                    ".....BBBBb......",
                    ".....AAAAA......",
                    "....BAAAAAAB....",
                    "...BBAAAAAABB...",
                    "...B.AAAAAA.B...",
                    ".....AAAAAA.....",
                    ".....aa..aa.....",
                    ".....BB..BB.....",
                    "....bbb.bbb.....",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "......BBBB......",
                    ".....BBBBBB.....",
                    "....BWKBBBB.....",
                    "....BBBBBBB.....",
                    "....BRRBBBb.....",
                    ".....BBBBb......",
                    "....BAAAAAAB....",
                    "...BBAAAAAABB...",
                    "...B.AAAAAA.B...",
                    ".....AAAAAA.....",
                    ".....aa..aa.....",
                    "....BB....BB....",
                    "...bbb....bbb...",
                },
            .mHeadCol = 7,
            .mHeadRow = 2,
            .mHandCol = 3,
            .mHandRow = 11,
        },
        // Bird
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    ".....BBB........",
                    "....BBBBB.......",
                    "...YWKBBBB......",
                    "..YYBBBBBBB.....",
                    "...BBBAAAAABB...",
                    "...BBAAAAAAABBB.",
                    "....BBAAAAABBBBB",
                    ".....BBBBBBB..BB",
                    "......BBBBB.....",
                    ".......Y.Y......",
                    ".......Y.Y......",
                    "......YY.YY.....",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    ".......AAA......",
                    "......AAAAA.....",
                    ".....BBBAAAA....",
                    "....BBBBBAAA....",
                    "...YWKBBBBAA....",
                    "..YYBBBBBBB.....",
                    "...BBBBBBBBBB...",
                    "...BBBBBBBBBBBB.",
                    "....BBBBBBBBBBBB",
                    ".....BBBBBBB..BB",
                    "......BBBBB.....",
                    ".......Y.Y......",
                    ".......Y.Y......",
                    "......YY.YY.....",
                    "................",
                },
            .mHeadCol = 6,
            .mHeadRow = 3,
            .mHandCol = 3,
            .mHandRow = 9,
            .mFrame2Drop = 0,
            .mFlies = true,
        },
        // Dragon
        {
            .mFrame1 =
                {
                    "................",
                    ".........AA.....",
                    "..BB.....AAA....",
                    ".BBBB...AAAAA...",
                    "BWKBBB..AAAAA...",
                    "BBBBBBB.AAAA....",
                    "RRRBBBBBBAA.....",
                    "....BBBBBBBB....",
                    ".....BCCCBBBB...",
                    ".....BCCCBBBBB..",
                    ".....BCCCBB.BBB.",
                    "......BBBB...BB.",
                    "......B..B....BB",
                    ".....BB..BB.....",
                    ".....BB..BB.....",
                    "....bbb.bbb.....",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "..BB............",
                    ".BBBB...........",
                    "BWKBBB..........",
                    "BBBBBBB.AAAA....",
                    "RRRBBBBBBAAAAA..",
                    "....BBBBBBBBAAA.",
                    ".....BCCCBBBBAA.",
                    ".....BCCCBBBBB..",
                    ".....BCCCBB.BBB.",
                    "......BBBB...BB.",
                    "......B..B....BB",
                    ".....BB..BB.....",
                    ".....BB..BB.....",
                    "....bbb.bbb.....",
                },
            .mHeadCol = 2,
            .mHeadRow = 2,
            .mHandCol = 4,
            .mHandRow = 9,
            .mFrame2Drop = 0,
        },
        {},  // Lizard: the dragon without its accent ink, made below
        // Serpent
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "..BBBB..........",
                    ".BWKBBB.........",
                    ".BBBBBB.........",
                    "RRBBBBB.........",
                    "R...BBB.........",
                    "....BBBB........",
                    ".....BBBB...BB..",
                    "......BBBBBBBBB.",
                    "..BBBBBBBBBBBBB.",
                    ".BBCCCCCCCCBBB..",
                    "..BBBBBBBBBBB...",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "..BBBB..........",
                    ".BWKBBB.........",
                    ".BBBBBB.........",
                    "RRBBBBB.........",
                    "....BBB.........",
                    "....BBB.........",
                    ".....BBB........",
                    ".....BBBB.....BB",
                    "......BBBBBBBBB.",
                    "..BBBBBBBBBBBB..",
                    ".BBCCCCCCCCBBB..",
                    "..BBBBBBBBBBB...",
                    "................",
                },
            .mHeadCol = 4,
            .mHeadRow = 4,
            .mHandCol = 2,
            .mHandRow = 8,
            .mFrame2Drop = -1,
        },
        // Fish
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "........A.......",
                    ".......AAB......",
                    ".....BBBBBB.....",
                    "...BBBBBBBBBB.A.",
                    "..BWKBBBBBBBBBA.",
                    ".BBBBBCBBBBBBBA.",
                    ".RBBBCCCBBBBBAA.",
                    "..BBBCCCBBBB..A.",
                    "...BBBBBBBB.....",
                    ".....BBAB.......",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "........A.......",
                    ".......AAB......",
                    ".....BBBBBB....A",
                    "...BBBBBBBBBBAA.",
                    "..BWKBBBBBBBBBA.",
                    ".BBBBBCBBBBBBBA.",
                    ".RBBBCCCBBBBBBA.",
                    "..BBBCCCBBBB..AA",
                    "...BBBBBBBB.....",
                    ".....BBAB.......",
                    "................",
                    "................",
                },
            .mHeadCol = 6,
            .mHeadRow = 4,
            .mHandCol = 1,
            .mHandRow = 9,
            .mFlies = true,
        },
        // Bug
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "..A.............",
                    "..AA............",
                    "...AA...........",
                    "...BBBBBBBB.....",
                    "..BWKBBBLBBBB...",
                    "..BBBBLLBBBBBB..",
                    "..BBBBLBBBBBBBb.",
                    "...BBBBBBBBBBbb.",
                    "....BBBBBBBBBb..",
                    "....g.g..g.g....",
                    "...g.g..g.g.....",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "...A............",
                    "..AA............",
                    "...AA...........",
                    "...BBBBBBBB.....",
                    "..BWKBBBLBBBB...",
                    "..BBBBLLBBBBBB..",
                    "..BBBBLBBBBBBBb.",
                    "...BBBBBBBBBBbb.",
                    "....BBBBBBBBBb..",
                    "...g.g..g.g.....",
                    "....g.g..g.g....",
                    "................",
                },
            .mHeadCol = 3,
            .mHeadRow = 5,
            .mHandCol = 2,
            .mHandRow = 10,
            .mFrame2Drop = 0,
        },
        // FlyBug
        {
            .mFrame1 =
                {
                    "................",
                    ".....WWW..WWW...",
                    "....WWWWWWWWWW..",
                    "....WWWWWWWWW...",
                    ".....WWW.WWW....",
                    "......BBB.......",
                    "..K..BBBBB......",
                    "...KBWKBBBAKAKA.",
                    "....BBBBBAKAKAK.",
                    ".....BBBAKAKAK..",
                    "........AKA.....",
                    ".......K...K....",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "......BBB.......",
                    "..K..BBBBBWWWW..",
                    "...KBWKBBBAKAKAW",
                    "....BBBBBAKAKAKW",
                    ".....BBBAKAKAKWW",
                    "........AKA.WWW.",
                    ".......K...K....",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 6,
            .mHeadRow = 5,
            .mHandCol = 4,
            .mHandRow = 10,
            .mFrame2Drop = 0,
            .mFlies = true,
        },
        // Scorpion
        {
            .mFrame1 =
                {
                    "................",
                    "..........AA....",
                    ".........A..A...",
                    "............A...",
                    "............B...",
                    "............BB..",
                    "...........BB...",
                    "AA........BB....",
                    "A.A.BBBBBBBB....",
                    "AAABWKBBBBBB....",
                    ".BBBBBBBBBBBB...",
                    "..BBBBBBBBBBb...",
                    "...g.g.g.g.g....",
                    "..g.g.g.g.g.....",
                    "................",
                    "................",
                },
            .mHeadCol = 5,
            .mHeadRow = 8,
            .mHandCol = 1,
            .mHandRow = 9,
        },
        // Plant
        {
            .mFrame1 =
                {
                    "................",
                    ".....AAAA.......",
                    "....AAAAAA......",
                    "...AABBBBAA.....",
                    "...ABWKBBBA.....",
                    "...ABBBBBBA.....",
                    "...ARRRRBBA.....",
                    "...AABBBBAA.....",
                    "....AAAAAA......",
                    ".......N........",
                    "....NN.N........",
                    ".....NNN..NN....",
                    ".......NNNN.....",
                    ".......N........",
                    ".....TTTTT......",
                    "....TTTTTTT.....",
                },
            .mFeetRow = 9,
            .mHeadCol = 7,
            .mHeadRow = 1,
            .mHandCol = 4,
            .mHandRow = 10,
        },
        // Mushroom
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    ".....AAAAAA.....",
                    "...AAWAAAAWAA...",
                    "..AAAAAAWAAAAA..",
                    "..AWAAAAAAAAWA..",
                    "..AAAAAAAAAAAA..",
                    "....BBBBBBBB....",
                    "....BWKBBWKB....",
                    "....BBBBBBBB....",
                    "....BBRRRBBB....",
                    "....BBBBBBBB....",
                    ".....BB..BB.....",
                    ".....bb..bb.....",
                    "................",
                },
            .mFeetRow = 13,
            .mHeadCol = 7,
            .mHeadRow = 3,
            .mHandCol = 3,
            .mHandRow = 11,
        },
        // Cactus
        {
            .mFrame1 =
                {
                    "................",
                    "......BBB.......",
                    ".....BBBBB......",
                    ".....BWKBB......",
                    ".AA..BBBBB......",
                    ".AB..BRRBB..BA..",
                    ".BB..BBBBB..BB..",
                    ".BBBBBBBBB..BB..",
                    "..BBBBBBBBBBBB..",
                    ".....BBBBBBB....",
                    ".....BBBBB......",
                    ".....BBBBB......",
                    "....TTTTTTT.....",
                    "....TTTTTTT.....",
                    ".....TTTTT......",
                    "................",
                },
            .mFeetRow = 12,
            .mHeadCol = 7,
            .mHeadRow = 1,
            .mHandCol = 1,
            .mHandRow = 6,
        },
        // Stump
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "....N.....N.....",
                    "...NNN...NNN....",
                    "....N.BBB.N.....",
                    ".....BBBBBBB....",
                    "....BCCCCCCCB...",
                    "....BBBBBBBBB...",
                    "....BWKBBWKBB...",
                    "....BBBBBBBBB...",
                    "....BBBRRRBBB...",
                    "....BBBBBBBBB...",
                    "....BBBBBBBBB...",
                    "...bBB.bbb.BBb..",
                    "..bb.......bb...",
                    "................",
                },
            .mFeetRow = 13,
            .mHeadCol = 8,
            .mHeadRow = 4,
            .mHandCol = 3,
            .mHandRow = 10,
        },
        // Radish
        {
            .mFrame1 =
                {
                    "......N.N.......",
                    ".....NN.NN......",
                    "......NNN.......",
                    ".......N........",
                    ".....BBBBB......",
                    "....BBBBBBB.....",
                    "....BWKBWKB.....",
                    "...ABBBBBBBA....",
                    "...ABBRRRBBA....",
                    "....BBBBBBB.....",
                    "....BBBBBBB.....",
                    ".....BBBBB......",
                    "......BBB.......",
                    ".....b...b......",
                    "....bb...bb.....",
                    "................",
                },
            .mFeetRow = 13,
            .mHeadCol = 7,
            .mHeadRow = 3,
            .mHandCol = 3,
            .mHandRow = 8,
        },
        // Ghost
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "......BBBB......",
                    "....BBBBBBBB....",
                    "...BBBBBBBBBB...",
                    "...BKKBBKKBBB...",
                    "..BBKKBBKKBBBB..",
                    "..BBBBBBBBBBBB..",
                    "..BBBKKKKBBBBB..",
                    "..BBBBBBBBBBBBb.",
                    ".BBBBBBBBBBBBbb.",
                    ".BBBBBBBBBBBBb..",
                    "..BBBBBBBBBBB...",
                    "...BB.BBB.BB....",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "......BBBB......",
                    "....BBBBBBBB....",
                    "...BBBBBBBBBB...",
                    "...BKKBBKKBBB...",
                    "..BBKKBBKKBBBB..",
                    "..BBBBBBBBBBBB..",
                    "..BBBKKKKBBBBBb.",
                    "..BBBBBBBBBBBbb.",
                    ".BBBBBBBBBBBBb..",
                    ".BBBBBBBBBBBBB..",
                    "..BB.BBBB.BBB...",
                    "...B..BB...B....",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 2,
            .mHandCol = 1,
            .mHandRow = 10,
            .mFlies = true,
        },
        // Golem
        {
            .mFrame1 =
                {
                    "................",
                    ".....BBBBB......",
                    "....BBBBBBB.....",
                    "....BYBBYBB.....",
                    "....BBBBBBB.....",
                    "..BBBBBBBBBBB...",
                    ".BBBBBBBBBBBBB..",
                    ".BBbBBBBBBBbBB..",
                    ".BB.BBBBBBB.BB..",
                    ".BB.BBBBBBB.BB..",
                    ".bb.BBBbBBB.bb..",
                    ".bb.BBBBBBB.bb..",
                    "....BBB.BBB.....",
                    "....BBB.BBB.....",
                    "....BBB.BBB.....",
                    "...bbbb.bbbb....",
                },
            .mFeetRow = 12,
            .mHeadCol = 7,
            .mHeadRow = 1,
            .mHandCol = 1,
            .mHandRow = 11,
        },
        // Eye
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    ".....BBBBBB.....",
                    "...BBBBBBBBBB...",
                    "..BBWWWWWWBBBB..",
                    "..BWWWAAWWWBBB..",
                    ".BBWWAKKAWWBBBB.",
                    ".BBWWAKKAWWBBBB.",
                    "..BWWWAAWWWBBB..",
                    "..BBWWWWWWBBBB..",
                    "...BBBBBBBBBB...",
                    ".....BBBBBB.....",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    ".....BBBBBB.....",
                    "...BBBBBBBBBB...",
                    "..BBBBBBBBBBBB..",
                    ".BBWWWWWWWWBBBB.",
                    ".BBWAKKAWWWBBBB.",
                    "..BBWWWWWWBBBB..",
                    "...BBBBBBBBBB...",
                    ".....BBBBBB.....",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 3,
            .mHandCol = 1,
            .mHandRow = 9,
            .mFlies = true,
        },
        // Flame
        {
            .mFrame1 =
                {
                    ".......L........",
                    "......LL........",
                    ".....LBL.L......",
                    "....LBBBLL......",
                    "...LBBBBBBL.....",
                    "...BBBBBBBBL....",
                    "..BBWKBBWKBB....",
                    "..BBWKBBWKBB....",
                    "..BBBBBBBBBB....",
                    "..BBBRRRBBBB....",
                    "...BBBBBBBB.....",
                    "....BBBBBB......",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "........L.......",
                    ".......LL.......",
                    "....L.LBL.......",
                    ".....LBBBL......",
                    "...LBBBBBBL.....",
                    "...BBBBBBBBL....",
                    "..BBWKBBWKBB....",
                    "..BBWKBBWKBB....",
                    "..BBBBBBBBBB....",
                    "..BBBRRRBBBB....",
                    "...BBBBBBBB.....",
                    "....BBBBBB......",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 7,
            .mHeadRow = 0,
            .mHandCol = 2,
            .mHandRow = 9,
            .mFrame2Drop = 0,
            .mFlies = true,
        },
        // Octopus
        {
            .mFrame1 =
                {
                    "................",
                    "......BBBB......",
                    "....BBBBBBBB....",
                    "...BBBBBBBBBB...",
                    "...BBBLBBBBBB...",
                    "...BWKBBBWKBB...",
                    "...BBBBBBBBBB...",
                    "....BBBRRBBB....",
                    "...B.B.B.B.B.B..",
                    "...B.B.B.B.B.B..",
                    "..B..B.B..B.B...",
                    "..B.B..B..B..B..",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "......BBBB......",
                    "....BBBBBBBB....",
                    "...BBBBBBBBBB...",
                    "...BBBLBBBBBB...",
                    "...BWKBBBWKBB...",
                    "...BBBBBBBBBB...",
                    "....BBBRRBBB....",
                    "...BB.B.B.B.BB..",
                    "..B..B..B..B..B.",
                    ".B...B..B...B...",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 1,
            .mHandCol = 2,
            .mHandRow = 9,
            .mFlies = true,
        },
        // Crab
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "AA.......AA.....",
                    "A.A.....A.A.....",
                    "AAA.....AAA.....",
                    ".A...W...A.W....",
                    ".BBBBKBBBBKB....",
                    "BBBBBBBBBBBBBB..",
                    "BBBBBBBBBBBBBBB.",
                    ".BBRRRBBBBBBBB..",
                    "..BBBBBBBBBBB...",
                    "..B.B.B.B.B.B...",
                    ".B.B.B.B.B.B....",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "A.A......A.A....",
                    "AAA......AAA....",
                    ".A........A.....",
                    ".A........A.....",
                    ".A...W....AW....",
                    ".BBBBKBBBBKB....",
                    "BBBBBBBBBBBBBB..",
                    "BBBBBBBBBBBBBBB.",
                    ".BBRRRBBBBBBBB..",
                    "..BBBBBBBBBBB...",
                    ".B.B.B.B.B.B....",
                    "..B.B.B.B.B.B...",
                    "................",
                },
            .mHeadCol = 6,
            .mHeadRow = 7,
            .mHandCol = 1,
            .mHandRow = 5,
            .mFrame2Drop = 0,
        },
        // Shell
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    ".......AAAA.....",
                    ".....AAaaaaAA...",
                    "....AaAAAAAaA...",
                    "....AaAaaaAaAA..",
                    "....AaAaAAaAaA..",
                    "....AaAAaAaAaA..",
                    ".W.W.AaaaaAaA...",
                    ".BKBK.AAAAaA....",
                    "BBBBBBBBBBBB....",
                    "BBRBBBBBBBBBBBB.",
                    ".BBBBBBBBBBBBB..",
                    "................",
                    "................",
                },
            .mHeadCol = 3,
            .mHeadRow = 9,
            .mHandCol = 1,
            .mHandRow = 11,
        },
        // Frog
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "...WW..WW.......",
                    "..WKWBWKW.......",
                    "..BBBBBBBB......",
                    ".BBBBBBBBBB.....",
                    ".RRRRRRRBBBB....",
                    ".BBBBBBBBBBBB...",
                    "..CCCCCBBBBBBB..",
                    "..CCCCCBBBBBBB..",
                    "...CCCBBBBBBBB..",
                    "...BB.....BBBB..",
                    "..BBB...BBBBBB..",
                    ".bbbb..bbbbbbb..",
                },
            .mFeetRow = 13,
            .mHeadCol = 5,
            .mHeadRow = 4,
            .mHandCol = 2,
            .mHandRow = 12,
        },
        // Bat
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "......A..A......",
                    "......BBBB......",
                    "B....BWBBWB....B",
                    "BB...BKBBKB...BB",
                    "BBB..BBBBBB..BBB",
                    "BBBBBBRWWRBBBBBB",
                    ".BBBBBBBBBBBBBB.",
                    "..B.BBBBBBBB.B..",
                    "....B.BBBB.B....",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "......A..A......",
                    "......BBBB......",
                    ".....BWBBWB.....",
                    ".....BKBBKB.....",
                    ".....BBBBBB.....",
                    "...BBBRWWRBBB...",
                    "..BBBBBBBBBBBB..",
                    ".BBBBBBBBBBBBBB.",
                    "BBB.BBBBBBBB.BBB",
                    "BB....BBBB....BB",
                    "B..............B",
                    "................",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 3,
            .mHandCol = 4,
            .mHandRow = 10,
            .mFrame2Drop = 0,
            .mFlies = true,
        },
        // Totem
        {
            .mFrame1 =
                {
                    "................",
                    ".....BBBBBB.....",
                    "....BBBBBBBB....",
                    "....BLLLLLLB....",
                    "....BKKBBKKB....",
                    "....BBBBBBBB....",
                    "...BBBBLBBBBB...",
                    "....BBBBBBBB....",
                    "....BBKKKKBB....",
                    "....BBBBBBBB....",
                    "....BBBBBBBB....",
                    "....BbBBBBbB....",
                    "....BBBBBBBB....",
                    "....BBBBBBBB....",
                    "...bbbbbbbbbb...",
                    "...bbbbbbbbbb...",
                },
            .mFeetRow = 14,
            .mHeadCol = 8,
            .mHeadRow = 1,
            .mHandCol = 3,
            .mHandRow = 9,
        },
        // Candle
        {
            .mFrame1 =
                {
                    ".......E........",
                    "......ElE.......",
                    "......EYE.......",
                    ".......K........",
                    ".....BBBBB......",
                    ".....LBBBB......",
                    ".....BWKWK......",
                    ".....BBBBB......",
                    ".....BBRRB......",
                    "....ABBBBBA.....",
                    "....ABBBBBA.....",
                    ".....BBBBB......",
                    ".....BBBBB......",
                    "....AAAAAAA.....",
                    "...AAAAAAAAA....",
                    "....a.....a.....",
                },
            .mFrame2 =
                {
                    "........E.......",
                    "......EE........",
                    "......ElE.......",
                    ".......K........",
                    ".....BBBBB......",
                    ".....LBBBB......",
                    ".....BWKWK......",
                    ".....BBBBB......",
                    ".....BBRRB......",
                    "....ABBBBBA.....",
                    "....ABBBBBA.....",
                    ".....BBBBB......",
                    ".....BBBBB......",
                    "....AAAAAAA.....",
                    "...AAAAAAAAA....",
                    "....a.....a.....",
                },
            .mHeadCol = 7,
            .mHeadRow = 0,
            .mHandCol = 4,
            .mHandRow = 10,
            .mFrame2Drop = 0,
        },
        // Mimic
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "..BBBBBBBBBBBB..",
                    ".BBAAAAAAAAAABB.",
                    ".BAAAAAAAAAAAAB.",
                    ".GGGGGGGGGGGGGG.",
                    ".BBBBBBYYBBBBBB.",
                    ".BBBBBBYYBBBBBB.",
                    ".BAAAAAAAAAAAAB.",
                    ".BAAAAAAAAAAAAB.",
                    ".BBBBBBBBBBBBBB.",
                    "..b..........b..",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "..BBBBBBBBBBBB..",
                    ".BBAAAAAAAAAABB.",
                    ".BAAAAAAAAAAAAB.",
                    ".GGGGGGGGGGGGGG.",
                    ".W.W.W.W.W.W.W..",
                    "..RRRRRRRRRRRR..",
                    "..RWKRRRRWKRRR..",
                    "..RRRRRRRRRRRR..",
                    ".W.W.W.W.W.W.W..",
                    ".BBBBBBYYBBBBBB.",
                    ".BAAAAAAAAAAAAB.",
                    ".BAAAAAAAAAAAAB.",
                    ".BBBBBBBBBBBBBB.",
                    "..b..........b..",
                    "................",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 4,
            .mHandCol = 1,
            .mHandRow = 9,
            .mFrame2Drop = -4,
        },
        // Dharma
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "......BBBB......",
                    "....BBBBBBBB....",
                    "...BBCCCCCCBB...",
                    "...BCCCCCCCCB...",
                    "..BBCWKCWKCCBB..",
                    "..BBCKCCCCKCBB..",
                    "..BBCCCRRCCCBB..",
                    "..BBBCCCCCCBBB..",
                    "..BBBBBBBBBBBB..",
                    "..BBYBBBBBBYBB..",
                    "..BBBYYBBYYBBB..",
                    "...BBBBBBBBBB...",
                    "....BBBBBBBB....",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 2,
            .mHandCol = 2,
            .mHandRow = 10,
        },
        // Face
        {
            .mFrame1 =
                {
                    "................",
                    "....AAAAAAA.....",
                    "...AAAAAAAAAA...",
                    "...ABBBBBBBBA...",
                    "..ABBBBBBBBBBA..",
                    "..BBKKBBBKKBBB..",
                    "..BBWKBBBWKBBB..",
                    "..BBBBBbBBBBBB..",
                    "..BBBBbbbBBBBB..",
                    "..BBAAAAAAABBB..",
                    "..BBBBRRRBBBBB..",
                    "...BBBBBBBBBB...",
                    "....BBBBBBBB....",
                    "......BBBB......",
                    ".....B....B.....",
                    "....bb....bb....",
                },
            .mFeetRow = 14,
            .mHeadCol = 8,
            .mHeadRow = 1,
            .mHandCol = 2,
            .mHandRow = 10,
        },
        // Cloud
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    ".....BBB..BBB...",
                    "...BBBBBBBBBBBB.",
                    "..BBBBBBBBBBBBBB",
                    ".BBBBBBBBBBBBBBB",
                    ".BBWKBBBWKBBBBBB",
                    ".BBWKBBBWKBBBBBb",
                    "..BBBBRRRBBBBBb.",
                    "...BBBBBBBBBBb..",
                    "....bbbbbbbbb...",
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 8,
            .mHeadRow = 2,
            .mHandCol = 1,
            .mHandRow = 8,
            .mFlies = true,
        },
        // Fruit
        {
            .mFrame1 =
                {
                    "................",
                    ".......t........",
                    "......NtNN......",
                    ".....NNt.NN.....",
                    ".....BBBBBB.....",
                    "....BBLBBBBB....",
                    "...BBLBBBBBBB...",
                    "...BWKBBWKBBB...",
                    "...BBBBBBBBBB...",
                    "...BBBRRRBBBB...",
                    "...BBBBBBBBBb...",
                    "....BBBBBBBb....",
                    ".....bbbbbb.....",
                    "......b..b......",
                    ".....bb..bb.....",
                    "................",
                },
            .mFeetRow = 13,
            .mHeadCol = 8,
            .mHeadRow = 2,
            .mHandCol = 3,
            .mHandRow = 9,
        },
        // Mole
        {
            .mFrame1 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    ".....BBBBBBB....",
                    "....BBBBBBBBBB..",
                    "...BBKBBBBBBBBB.",
                    "..BBBBBBBBBBBBBB",
                    ".PPBBBBBBBBBBBBB",
                    ".PPBBBCCCBBBBBBB",
                    "..BBBCCCCCBBBBBb",
                    "WWBBBCCCCCBBBBBb",
                    "W.WBBBBBBBBBBBb.",
                    "...BBB....BBBB..",
                    "..bbbb...bbbbb..",
                    "................",
                },
            .mFeetRow = 13,
            .mHeadCol = 6,
            .mHeadRow = 4,
            .mHandCol = 1,
            .mHandRow = 11,
        },
        // Butterfly
        {
            .mFrame1 =
                {
                    "................",
                    "........AA.AA...",
                    ".......AWAAAWA..",
                    ".......AAAAAAAA.",
                    "........AAKAAA..",
                    ".K.K.....AAAA...",
                    "..KBB...AA.AAA..",
                    "..BWKBBBBBBB.AA.",
                    "...BBBBBBBBBB...",
                    "........AAAA....",
                    ".......AAKAAA...",
                    ".......AWAAAA...",
                    "........AA.A....",
                    "................",
                    "................",
                    "................",
                },
            .mFrame2 =
                {
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    ".K.K............",
                    "..KBB....AAAAA..",
                    "..BWKBBBBBBBWAAA",
                    "...BBBBBBBBBBKAA",
                    "........AAAAAA..",
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                    "................",
                },
            .mHeadCol = 3,
            .mHeadRow = 6,
            .mHandCol = 2,
            .mHandRow = 9,
            .mFrame2Drop = 0,
            .mFlies = true,
        },
        // Cerberus
        {
            .mFrame1 =
                {
                    "................",
                    "..A.A...........",
                    ".ABBA.A.A.......",
                    ".BWKBABBA.......",
                    "KBBBBBWKB.A.A...",
                    "RRBBkBBBBABBA...",
                    "...BRRBBkBWKB...",
                    "...kBBBRRBBBBBb.",
                    ".....BBBBBBBBBBb",
                    ".....BBCCCCBBBBb",
                    ".....BBCCCCBBBBb",
                    ".....BBBBBBBBBb.",
                    ".....BB.bb..BB.b",
                    ".....BB.bb..BB..",
                    ".....BB.bb..BB..",
                    "....bbb.bb.bbb..",
                },
            .mFeetRow = 12,
            .mHeadCol = 3,
            .mHeadRow = 1,
            .mHandCol = 1,
            .mHandRow = 6,
        },
    };
    // The table is read by enum value, so its length must match: 39 plans, with Cerberus at 38.
    // This breaks the build when a plan is added or dropped without its Family value, but it can't
    // see two plans swapped, and a value placed after Cerberus escapes it. A new last family
    // therefore has to take the place of Cerberus here, and each plan has to stand where its
    // enumerator does.
    static_assert(std::size(PLANS) == static_cast<std::size_t>(Family::Cerberus) + 1);
    // Handled before the table lookup because the Lizard's own entry is an empty plan that only
    // keeps the places after it right; without it Serpent would slide from 10 to 9.
    if (family == Family::Lizard) {
        // A copy, since PLANS is const and shared by later calls. It brings along the Dragon's
        // head point (2, 2), hand point (4, 9) and mFrame2Drop of 0, so moving the Dragon's points
        // moves the Lizard's too.
        BodyPlan lizard = PLANS[static_cast<std::size_t>(Family::Dragon)];
        // Blanks the A cells, which in this drawing are the wing: row 6, RRRBBBBBBAA, keeps its
        // nine left cells. Only capital A is named here, and the Dragon's first frame has no
        // lower-case a; shading its wing with that ink would call for a second pass.
        lizard.mFrame1 = lizard.mFrame1.Recoloured('A', '.');
        // The Dragon's two frames differ only in where the A cells lie. With those gone both would
        // show the same pose, so the second frame is cleared rather than recoloured.
        lizard.mFrame2 = Picture();
        // Row 13 is the first of the three rows that hold the feet. In the table mFeetRow goes
        // with plans that leave mFrame2 out, and no plan that draws a second frame sets it, so the
        // Lizard needs a value of its own once its second frame is gone.
        lizard.mFeetRow = 13;
        return lizard;
    }
    const auto index = static_cast<std::size_t>(family);
    // A Family value past the table, such as one cast from a number, gets a plan of defaults in
    // place of a read beyond the array. A negative value turns into a huge index and ends the same
    // way. The result is a copy, so callers may change it without touching the table.
    return index < std::size(PLANS) ? PLANS[index] : BodyPlan{};
}

// True for the extras whose anchor from ExtraPicture is meant for the head's top. For these the
// anchor row is the drawing's last row, with two exceptions: the Crown's lies one row under it and
// the HornHelmet's one row above it. An extra added here needs its anchor set in that way, or it
// will sit too low or too high.
bool MonsterArt::OnHead(Extra extra) {
    switch (extra) {
        case Extra::Crown:
        case Extra::Helmet:
        case Extra::HornHelmet:
        case Extra::WizardHat:
        case Extra::Hood:
        case Extra::Horns:
        case Extra::BullHorns:
        case Extra::Halo:
        case Extra::LongEars:
        case Extra::Topknot:
        case Extra::Antenna:
        case Extra::Propeller:
        case Extra::Fuse:
        case Extra::Leaf:
        case Extra::SnakeHair:
        // The four from here to WolfHead are whole heads rather than hats. They count as headgear
        // because they too are anchored in their bottom row, six or seven rows under their top.
        case Extra::Pumpkin:
        case Extra::Skull:
        case Extra::JackalHead:
        case Extra::WolfHead:
            return true;
        // Takes in None, the held things and the worn things, some of which have to do with the
        // head as well: Mane, HairLong, Mustache and OneEye all answer false. The default also
        // swallows new enumerators without a compiler warning, so headgear that is added but not
        // listed above is treated as not on the head.
        default:
            return false;
    }
}

// Headgear anchors at its bottom centre (on the head's top); held things at
// their grip (in the hand); worn things at the point given.
Picture MonsterArt::ExtraPicture(Extra extra, int& anchorCol, int& anchorRow) {
    // Both outputs are set in one call, so a case can't write one and forget the other. It has to
    // run before the return in each case. Columns count from the drawing's left edge and rows from
    // its top, both from 0; a larger anchor row therefore lifts the drawing against the point it
    // is attached to, and a larger anchor column moves it left.
    auto at = [&](int col, int row) {
        anchorCol = col;
        anchorRow = row;
    };
    // With no default here, compilers that warn about unhandled enumerators can point out an Extra
    // that has no drawing. Such a value would otherwise run on to the empty picture at the end.
    switch (extra) {
        case Extra::None:
            // Leaves the switch for the shared ending, which sets the anchor to (0, 0) and returns
            // an empty picture.
            break;
        case Extra::Crown:
            // Row 3 is one past the drawing, whose rows are 0 to 2, so the band rests on top of
            // the head without covering it. With the anchor on the Bird's head point (6, 3) the
            // crown fills columns 3 to 9 and rows 0 to 2, and the head's own top row stays in
            // view. An anchor row of 2 would sink it by one.
            at(3, 3);
            return {
                "Y.Y.Y.Y",
                "YEYYYEY",
                "YYYYYYY",
            };
        case Extra::Helmet:
            // The anchor falls in the last row, G.....G, on an empty cell. That row overlaps the
            // head's top row, its two G cells three columns to either side of the anchor, while
            // the five blanks between them let the head show. The solid part ends one row higher.
            at(3, 3);
            return {
                "..GGG..",
                ".GGGGG.",
                "GGWGGGG",
                "G.....G",
            };
        case Extra::HornHelmet:
            // Five rows, anchored in the fourth: the row GGGGG lies on the anchor and the two side
            // pieces at columns 2 and 6 hang one row below it. The horns make the drawing nine
            // wide, hence column 4 for the centre where the plain Helmet has 3. Cutting the horns
            // off would mean moving the anchor column with them.
            at(4, 3);
            return {
                "W.......W",
                "WW.GGG.WW",
                ".WGGGGGW.",
                "..GGGGG..",
                "..G...G..",
            };
        case Extra::WizardHat:
            // The brim, nine cells of a, is the anchor row itself, so it lies across the head's
            // top row. The E cell stands two rows above the anchor in the same column and takes
            // the element's colour. The tip bends one column to the right, to column 5, and so the
            // top row gives no hint of where the centre is.
            at(4, 5);
            return {".....a...", "....aA...", "...AAA...", "...AEA...", "..AAAAA..", "aaaaaaaaa"};
        case Extra::Hood:
            // The anchor cell is empty, since the opening for the face reaches the last row. It is
            // three cells wide in row 3 and five in row 4, with a rim of a around it. Filling the
            // blanks of row 4 would paint over the head's top row.
            at(3, 4);
            return {
                "..aaa..",
                ".aAAAa.",
                "aAAAAAa",
                "aA...Aa",
                "a.....a",
            };
        case Extra::Horns:
            // Column 3 is blank in each of the three rows; it is the middle of the gap, not part
            // of a horn. The roots in the last row sit at columns 1 and 5, two to either side, and
            // the tips lean out to 0 and 6. On the Biped's head point (7, 2) the roots meet
            // columns 5 and 9.
            at(3, 2);
            return {
                "w.....w",
                "ww...ww",
                ".w...w.",
            };
        case Extra::BullHorns:
            // The gap between the roots is three cells, as with Horns, but each root is two cells
            // thick and the tips reach columns 0 and 8, four from the centre. That makes nine
            // columns, so the anchor column is 4. Keep the width odd if the horns are redrawn, or
            // no column will be the true middle.
            at(4, 2);
            return {
                "w.......w",
                "ww.....ww",
                ".ww...ww.",
            };
        case Extra::Halo:
            // The ring's lower edge is the anchor row, so it touches the head instead of hovering
            // over it. Only the middle row is open, three blanks wide. Raising the halo by one row
            // would take no new art, just an anchor row of 3, the way the Crown's anchor lies past
            // its last row.
            at(2, 2);
            return {
                ".YYY.",
                "Y...Y",
                ".YYY.",
            };
        case Extra::LongEars:
            // The last row holds a lone B at column 0, and the anchor is the blank two cells to
            // its right. Both ears drift right on their way up, from columns 0 and 2 in the middle
            // rows to 1 and 3 at the tips, so neither the tips nor the drawing's width of four
            // gives the centre. The B and L inks keep the ears in the body's own colours.
            at(2, 5);
            return {
                ".B.B",
                ".BBB",
                "BLBL",
                "BLBL",
                "BBB.",
                "B...",
            };
        case Extra::Topknot:
            // The anchor is a filled cell, the right end of the three K in the last row. The knot
            // rises to columns 2 and 3, and since figures look left that puts its top toward the
            // back of the head. K keeps it black on a body of another colour.
            at(2, 2);
            return {
                "..KK",
                "KKKK",
                "KKK.",
            };
        case Extra::Antenna:
            // Both feelers meet in the last row, at columns 2 and 3, and the anchor is the left of
            // the two. The long one climbs by way of (1, 2) to (0, 1) and ends in the red cell at
            // (0, 0); its lower cells touch only at corners, so removing one breaks the line. The
            // short one is column 3, two cells high.
            at(2, 3);
            return {
                "R...",
                "G...",
                ".G.G",
                "..GG",
            };
        case Extra::Propeller:
            // Base, shaft and anchor share column 3. The top row leaves that column blank, so the
            // two blades of three cells meet the shaft only at its corners. The three G in the
            // last row form the base, which covers the head's top row for one cell on either side
            // of the anchor.
            at(3, 3);
            return {
                "GGG.GGG",
                "...G...",
                "...G...",
                "..GGG..",
            };
        case Extra::Fuse:
            // The anchor is the right-hand K of the last row; the K above it carries the cord up
            // to the spark. The spark mixes fixed inks, Y and O, with l, one of the element's
            // inks, so one cell of it changes with the monster's element.
            at(1, 3);
            return {
                "Y.O",
                ".Ol",
                ".K.",
                "KK.",
            };
        case Extra::Leaf:
            // The lower of the stem's two t cells is the anchor and covers one cell of the head's
            // top row; the other lifts the leaf clear of it. The leaf is lopsided: its tip leans
            // right in row 0, and in row 1 it reaches from column 0 to the n at column 2.
            at(1, 3);
            return {
                ".NN",
                "NNn",
                ".t.",
                ".t.",
            };
        case Extra::SnakeHair:
            // Row 2 is a full nine cells and closes the hair just above the anchor row. Row 3 has
            // only its two end cells, four columns from the anchor, which hang down beside the
            // head and leave seven blanks for it. A top row wider than seven cells would run under
            // these strands.
            at(4, 3);
            return {
                "N.N.N.N.N",
                ".NN.N.NN.",
                "NNNNNNNNN",
                "N.......N",
            };
        case Extra::Pumpkin:
            // Eight rows tall, so the anchor row is 7 and the rest rises above the point it stands
            // on. The stalk, n, marks the same column 4 as the anchor. The eyes and the gaps of
            // the mouth are K ink, not blanks, which would show whatever lies behind. They are set
            // left of the middle, at columns 1 to 6, so the face turns the way the figures look.
            at(4, 7);
            return {
                "....n....",
                "..OOnOO..",
                ".OOOOOOO.",
                "OKKOOKKOO",
                "OOOOOOOOO",
                "OKOKOKOOO",
                ".OOOOOOO.",
                "..OOOOO..",
            };
        case Extra::Skull:
            // Shown from the front, unlike the JackalHead and WolfHead below: left and right
            // mirror each other about column 3, with the nose hole at (3, 4) straight above the
            // anchor. Eyes, nose and the two gaps in row 5 are drawn in K, so the skull has no
            // see-through cells inside. A change to one side has to be copied to the other.
            at(3, 6);
            return {".wwwww.", "wwwwwww", "wKKwKKw", "wKKwKKw", "wwwKwww", ".wKwKw.", ".wwwww."};
        case Extra::JackalHead:
            // Column 3 is the middle of the seven columns but the front edge of the neck, whose
            // cells are 3 to 5 in the last row. The muzzle reaches three columns further left, to
            // column 0. Coat and ears are K with a single Y for the eye, so nothing here changes
            // with the body's inks.
            at(3, 6);
            return {
                "..K..K.",
                "..KK.KK",
                ".KKKKKK",
                "KKYKKKK",
                "KKKKKKK",
                "GG.KKK.",
                "...KKK.",
            };
        case Extra::WolfHead:
            // Same size, anchor and upper outline as the JackalHead, so the two sit alike on a
            // body. Here the coat is B and follows the monster, and a K cell stands behind the Y
            // of the eye. The lower two rows differ: R and W at columns 0 and 1 form an open
            // mouth, and a blank in row 6 parts the jaw from the neck.
            at(3, 6);
            return {
                "..B..B.",
                "..BB.BB",
                ".BBBBBB",
                "BBYKBBB",
                "BBBBBBB",
                "RWBBBB.",
                "WW.BBB.",
            };
        case Extra::SkullMark:
            // A badge of three by three, anchored at its middle cell, so it spreads one cell in
            // each direction from the point it is put on. The blanks at the lower corners let the
            // body show and give the jaw its shape. Skull, by contrast, is seven by seven and
            // anchored at its foot.
            at(1, 1);
            return {"www", "KwK", ".w."};
        case Extra::Mustache:
            // The anchor is the blank between the two halves in the top row. Whatever is already
            // drawn at that point stays visible, and the hair spreads three columns to each side
            // and hangs into the row below.
            at(3, 0);
            return {"KKK.KKK", ".KK.KK."};
        case Extra::Trunk:
            // Anchored at its top right cell, so it grows down and to the left, the way the
            // figures look. The middle row is one cell and the last row two, which gives the curl
            // at the end. The B ink makes it one with the body.
            at(1, 0);
            return {
                "BB",
                "B.",
                "BB",
            };
        case Extra::Beak:
            // The anchor is the back end of the lower row, where the beak joins the face. The
            // upper row runs two columns further forward than the anchor, to column 0, and the
            // lower one stops a cell short of that, which gives the pointed tip.
            at(2, 1);
            return {"YYY", ".YY"};
        // The eight cases from here to Scythe are held by a grip or shaft, and for each the anchor
        // column is the one the shaft runs in at the hand. Sword, Knife, Axe, Club and Scythe end
        // at the hand; Staff, Spear and Trident go one row on below it.
        case Extra::Sword:
            // Grip, guard and blade are 2, 1 and 6 rows, and the hand takes the lowest row of the
            // grip. On the Biped's hand point (3, 11) the sword covers rows 3 to 11 and columns 2
            // to 4. Blade rows may be added at the top only if the anchor row grows by as many,
            // since it is counted from the top.
            at(1, 8);
            return {
                ".W.",
                ".G.",
                ".G.",
                ".G.",
                ".G.",
                ".G.",
                "YYY",
                ".t.",
                ".t.",
            };
        case Extra::Knife:
            // Built like the Sword but five rows high, with a blade of three and a grip of a
            // single row, which is the anchor. The guard therefore lies directly above the hand,
            // where the Sword leaves one row of grip between.
            at(1, 4);
            return {
                ".W.",
                ".G.",
                ".G.",
                "YYY",
                ".t.",
            };
        case Extra::Staff:
            // Row 9 is the last but one of eleven, so one cell of the shaft shows below the hand
            // and nine rows stand above it. The head is a cross of E around one l, in the colours
            // of the monster's element. Shortening the shaft from below by more than that one row
            // would leave the anchor outside the drawing.
            at(1, 9);
            return {
                ".E.",
                "ElE",
                ".E.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
            };
        case Extra::Axe:
            // The haft runs in column 2 and the hand holds its lowest cell. In row 1 the head
            // takes that column and the t moves to column 3, as if the wood came out at the back
            // of the blade. The iron lies left of the haft, on the side the figures look to, which
            // is why the anchor column is not the middle of the head.
            at(2, 8);
            return {
                "GGt.",
                "GGGt",
                "GGt.",
                "..t.",
                "..t.",
                "..t.",
                "..t.",
                "..t.",
                "..t.",
            };
        case Extra::Club:
            // The thick end fills rows 0 to 3, one row of T narrows it to the haft, and the hand
            // holds the last of three t rows. The top row starts a column late, which rounds the
            // front corner. The lone t in row 2 is shading inside the wood, not a gap.
            at(1, 7);
            return {
                ".TT",
                "TTT",
                "TtT",
                "TTT",
                ".T.",
                ".t.",
                ".t.",
                ".t.",
            };
        case Extra::Spear:
            // Twelve rows make it the tallest of the held things, and the anchor is the last row
            // but one, so a cell of shaft shows under the hand. On the Biped's hand point (3, 11)
            // it reaches from row 1 to row 12, with the crosspiece of the head in row 2 over
            // columns 2 to 4.
            at(1, 10);
            return {
                ".W.",
                "GGG",
                ".G.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
                ".t.",
            };
        case Extra::Trident:
            // The middle prong, the shaft and the anchor share column 2; the outer prongs stand
            // two columns away, with a blank between that keeps them apart. The crossbar in row 2
            // joins all three. As with the Staff, the anchor is in row 9 of eleven rows, one above
            // the shaft's end.
            at(2, 9);
            return {
                "G.G.G",
                "G.G.G",
                "GGGGG",
                "..t..",
                "..t..",
                "..t..",
                "..t..",
                "..t..",
                "..t..",
                "..t..",
                "..t..",
            };
        case Extra::Scythe:
            // The blade reaches four columns forward of the shaft, so the anchor column is 4, well
            // right of the blade's own middle. The hand takes the very last row, ten below the
            // top. Columns 5 and 6 are blank in every row; they widen the drawing to seven without
            // moving the anchor, which is counted from the left.
            at(4, 10);
            return {
                "GGGG...",
                "W..Gt..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
                "....t..",
            };
        case Extra::Shield:
            // Held by its middle, unlike the weapons: two rows lie above the anchor and two below,
            // with one column to each side. The anchor cell is an E, the lower of the two that
            // carry the element's colour.
            at(1, 2);
            return {
                "GGG",
                "GEG",
                "GEG",
                "GGG",
                ".G.",
            };
        case Extra::Wings:
            // The anchor is the lower left corner, which is itself blank, so the wing opens up and
            // to the right, behind a figure that looks left. The nearest inked cell in that column
            // is two rows up, at (0, 3); the point it is attached to therefore lies a little below
            // the joint. Lower-case a edges the wing along its upper side.
            at(0, 5);
            return {
                "......aa",
                "....aaAa",
                "..aaAAAa",
                "aaAAAAA.",
                ".AAAAA..",
                "..AAA...",
            };
        case Extra::AngelWings:
            // Cell for cell the same outline and anchor as Wings, so either may take the other's
            // place on a body. A single W ink stands where that drawing has A and a, which makes
            // these wings white instead of the monster's accent. A change of shape in one is not
            // carried to the other.
            at(0, 5);
            return {
                "......WW",
                "....WWWW",
                "..WWWWWW",
                "WWWWWWW.",
                ".WWWWW..",
                "..WWW...",
            };
        case Extra::Tail:
            // Grows to the right from its anchor at the left end. The root is two cells high, the
            // anchor and the b below it, and the tip turns up one row at column 3. The ink is one
            // of the body's, so the tail needs no colour of its own.
            at(0, 1);
            return {"...b", "bbbb", "b..."};
        case Extra::Cape:
            // Hangs down from its top left corner and widens toward the bottom. The rows are not
            // of one length: the first two have four letters and the others five, so this relies
            // on Picture taking uneven rows. The last row begins with a dot, which clips the hem's
            // front corner.
            at(0, 0);
            return {
                "AAAA",
                "AAAA",
                "AAAAA",
                "AAAAA",
                "aAAAA",
                ".aaaa",
            };
        case Extra::OneEye:
            // The pupil is the anchor, and a ring of eight W cells surrounds it. Being solid, the
            // drawing hides a three by three patch of whatever it is put on: with its middle on
            // either cell of a WK eye, as many plans draw it, it covers both.
            at(1, 1);
            return {
                "WWW",
                "WKW",
                "WWW",
            };
        case Extra::Bandage:
            // Four strips, each six wide, on the even rows; the dotted rows between them are part
            // of the drawing and keep the strips apart so the body shows. The anchor is the top
            // left corner, so the wrapping spreads right over six columns and down over seven rows
            // from its point.
            at(0, 0);
            return {
                "WWWWWW",
                "......",
                "WWWWWW",
                "......",
                "WWWWWW",
                "......",
                "WWWWWW",
            };
        case Extra::HairLong:
            // The anchor is the second cell of the top row, leaving one cell of hair in front of
            // it. From row 2 on, the first three to five columns are blank, so the hair falls
            // behind the face and narrows to two cells at the bottom. The top row is one letter
            // shorter than the others, so like the Cape this needs Picture to take uneven rows.
            at(1, 0);
            return {
                "AAAAAA",
                "AAAAAAA",
                "...AAAA",
                "....AAA",
                "....AAA",
                ".....AA",
            };
        case Extra::Fin:
            // Stands upright on its anchor in the last row, like headgear, though OnHead answers
            // false for it. The front swells to column 0 in rows 1 and 2 and draws back below, so
            // only columns 1 and 2 meet the body. The A ink gives it the monster's accent.
            at(1, 3);
            return {
                ".A.",
                "AA.",
                "AAA",
                ".AA",
            };
        case Extra::ExtraArms:
            // The anchor lies in the left arm, at its inner cell of the middle row, and not in the
            // gap at column 2. The other arm's matching cell is two columns to the right. Column 2
            // stays blank in all three rows, so the body's middle shows. Each arm bends up and
            // outward from its lowest cell at column 1 or 3.
            at(1, 1);
            return {
                "B...B",
                "BB.BB",
                ".B.B.",
            };
        case Extra::ThreeHeads:
            // Two heads are drawn, with eyes starting at columns 1 and 6 of row 2; the k cells at
            // column 4 set them apart. The anchor is a blank in the last row, between the two
            // necks. k, which the Cerberus plan also uses, is one more ink that the colours for
            // these pictures have to cover.
            at(5, 5);
            return {
                ".A.A..A.A..",
                "ABBBAABBBA.",
                "BWKBBBWKBBk",
                "BBBBkBBBBBk",
                "RRBBkRRBBBk",
                ".BBBk.BBBk.",
            };
        case Extra::BigMouth:
            // Anchored at the left end of its middle row, so the mouth spreads four columns to the
            // right of its point and one row above and below. R and W alternate in the outer rows,
            // and each row begins and ends in R, which frames the teeth.
            at(0, 1);
            return {
                "RWRWR",
                "RRRRR",
                "RWRWR",
            };
        case Extra::Flames:
            // Drawn only in E, e and l, so the fire takes on the monster's element and not a fixed
            // orange. The anchor is in the last row, and that row is two cells narrower than the
            // one above, which rounds the foot. The tips in row 0 stand at columns 0, 2 and 4.
            at(2, 3);
            return {
                "E.l.E",
                "lElEl",
                "EEEEE",
                ".eEe.",
            };
        case Extra::Teeth:
            // One row of two cells, the smallest drawing here. The anchor is the left cell, so the
            // second tooth falls one column to the right of the point.
            at(0, 0);
            return {"WW"};
        case Extra::Mane:
            // The anchor is a blank inside the opening for the face. That opening grows from one
            // cell in row 2 to two in row 3 and four in row 4, and lies left of the middle, so the
            // hair is thickest at the back. Filling the anchor cell would draw hair over the face.
            at(3, 3);
            return {
                ".AAAAA.",
                "AAAAAAA",
                "AA.AAAA",
                "AA..AAA",
                "A....AA",
            };
        case Extra::Spikes:
            // Eleven columns wide, with the anchor in the middle of the solid last row, so the
            // base takes five cells to each side of its point. Five tips rise on every second
            // column from 2 to 10; the spikes start two columns later than the base and so lean
            // backward.
            at(5, 2);
            return {
                "..A.A.A.A.A",
                ".AAAAAAAAAA",
                "AAAAAAAAAAA",
            };
        case Extra::Claws:
            // The anchor is the notch between the two points in the top row. It is blank and
            // leaves visible what is drawn underneath, while the solid row of three lies directly
            // below it.
            at(1, 0);
            return {"W.W", "WWW"};
    }
    // Reached by None and by a value outside the enumerators. The anchor is set here too, so the
    // caller doesn't read what its variables held before. An empty picture is also what Plan
    // leaves as the Lizard's second frame.
    at(0, 0);
    return {};
}

}  // namespace voxgen
