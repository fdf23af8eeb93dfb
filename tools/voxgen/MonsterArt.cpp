#include "MonsterArt.h"

namespace voxgen {

// Inks: B/b/L body, A/a accent, C belly, W white, K black, R mouth red,
// Y yellow, G/g metal, T/t wood, N/n green, O orange, P pink, w bone,
// E/e/l the monster's element.
BodyPlan MonsterArt::Plan(Family family) {
    BodyPlan p;
    switch (family) {
        case Family::Slime:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 7;
            p.mHeadRow = 5;
            p.mHandCol = 2;
            p.mHandRow = 12;
            p.mFrame2Drop = 2;
            break;
        case Family::Beast:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 3;
            p.mHeadRow = 4;
            p.mHandCol = 2;
            p.mHandRow = 12;
            break;
        case Family::BigBeast:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 4;
            p.mHeadRow = 2;
            p.mHandCol = 1;
            p.mHandRow = 10;
            break;
        case Family::Giraffe:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 12;
            p.mHeadCol = 4;
            p.mHeadRow = 0;
            p.mHandCol = 4;
            p.mHandRow = 10;
            break;
        case Family::Horse:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 3;
            p.mHeadRow = 2;
            p.mHandCol = 1;
            p.mHandRow = 7;
            p.mFrame2Drop = 0;
            break;
        case Family::Elephant:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 12;
            p.mHeadCol = 5;
            p.mHeadRow = 2;
            p.mHandCol = 1;
            p.mHandRow = 9;
            break;
        case Family::Biped:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 7;
            p.mHeadRow = 2;
            p.mHandCol = 3;
            p.mHandRow = 11;
            break;
        case Family::Bird:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 6;
            p.mHeadRow = 3;
            p.mHandCol = 3;
            p.mHandRow = 9;
            p.mFlies = true;
            p.mFrame2Drop = 0;
            break;
        case Family::Dragon:
        case Family::Lizard:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            if (family == Family::Lizard) {
                p.mFrame1 = p.mFrame1.Recoloured('A', '.');
                p.mFrame2 = Picture();
                p.mFeetRow = 13;
            }
            p.mHeadCol = 2;
            p.mHeadRow = 2;
            p.mHandCol = 4;
            p.mHandRow = 9;
            p.mFrame2Drop = 0;
            break;
        case Family::Serpent:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 4;
            p.mHeadRow = 4;
            p.mHandCol = 2;
            p.mHandRow = 8;
            p.mFrame2Drop = -1;
            break;
        case Family::Fish:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 6;
            p.mHeadRow = 4;
            p.mHandCol = 1;
            p.mHandRow = 9;
            p.mFlies = true;
            break;
        case Family::Bug:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 3;
            p.mHeadRow = 5;
            p.mHandCol = 2;
            p.mHandRow = 10;
            p.mFrame2Drop = 0;
            break;
        case Family::FlyBug:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 6;
            p.mHeadRow = 5;
            p.mHandCol = 4;
            p.mHandRow = 10;
            p.mFlies = true;
            p.mFrame2Drop = 0;
            break;
        case Family::Scorpion:
            p.mFrame1 = {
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
            };
            p.mHeadCol = 5;
            p.mHeadRow = 8;
            p.mHandCol = 1;
            p.mHandRow = 9;
            break;
        case Family::Plant:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 9;
            p.mHeadCol = 7;
            p.mHeadRow = 1;
            p.mHandCol = 4;
            p.mHandRow = 10;
            break;
        case Family::Mushroom:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 7;
            p.mHeadRow = 3;
            p.mHandCol = 3;
            p.mHandRow = 11;
            break;
        case Family::Cactus:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 12;
            p.mHeadCol = 7;
            p.mHeadRow = 1;
            p.mHandCol = 1;
            p.mHandRow = 6;
            break;
        case Family::Stump:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 8;
            p.mHeadRow = 4;
            p.mHandCol = 3;
            p.mHandRow = 10;
            break;
        case Family::Radish:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 7;
            p.mHeadRow = 3;
            p.mHandCol = 3;
            p.mHandRow = 8;
            break;
        case Family::Ghost:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 2;
            p.mHandCol = 1;
            p.mHandRow = 10;
            p.mFlies = true;
            break;
        case Family::Golem:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 12;
            p.mHeadCol = 7;
            p.mHeadRow = 1;
            p.mHandCol = 1;
            p.mHandRow = 11;
            break;
        case Family::Eye:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 3;
            p.mHandCol = 1;
            p.mHandRow = 9;
            p.mFlies = true;
            break;
        case Family::Flame:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 7;
            p.mHeadRow = 0;
            p.mHandCol = 2;
            p.mHandRow = 9;
            p.mFlies = true;
            p.mFrame2Drop = 0;
            break;
        case Family::Octopus:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 1;
            p.mHandCol = 2;
            p.mHandRow = 9;
            p.mFlies = true;
            break;
        case Family::Crab:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 6;
            p.mHeadRow = 7;
            p.mHandCol = 1;
            p.mHandRow = 5;
            p.mFrame2Drop = 0;
            break;
        case Family::Shell:
            p.mFrame1 = {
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
            };
            p.mHeadCol = 3;
            p.mHeadRow = 9;
            p.mHandCol = 1;
            p.mHandRow = 11;
            break;
        case Family::Frog:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 5;
            p.mHeadRow = 4;
            p.mHandCol = 2;
            p.mHandRow = 12;
            break;
        case Family::Bat:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 3;
            p.mHandCol = 4;
            p.mHandRow = 10;
            p.mFlies = true;
            p.mFrame2Drop = 0;
            break;
        case Family::Totem:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 14;
            p.mHeadCol = 8;
            p.mHeadRow = 1;
            p.mHandCol = 3;
            p.mHandRow = 9;
            break;
        case Family::Candle:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 7;
            p.mHeadRow = 0;
            p.mHandCol = 4;
            p.mHandRow = 10;
            p.mFrame2Drop = 0;
            break;
        case Family::Mimic:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 4;
            p.mHandCol = 1;
            p.mHandRow = 9;
            p.mFrame2Drop = -4;
            break;
        case Family::Dharma:
            p.mFrame1 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 2;
            p.mHandCol = 2;
            p.mHandRow = 10;
            break;
        case Family::Face:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 14;
            p.mHeadCol = 8;
            p.mHeadRow = 1;
            p.mHandCol = 2;
            p.mHandRow = 10;
            break;
        case Family::Cloud:
            p.mFrame1 = {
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
            };
            p.mHeadCol = 8;
            p.mHeadRow = 2;
            p.mHandCol = 1;
            p.mHandRow = 8;
            p.mFlies = true;
            break;
        case Family::Fruit:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 8;
            p.mHeadRow = 2;
            p.mHandCol = 3;
            p.mHandRow = 9;
            break;
        case Family::Mole:
            p.mFrame1 = {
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
            };
            p.mFeetRow = 13;
            p.mHeadCol = 6;
            p.mHeadRow = 4;
            p.mHandCol = 1;
            p.mHandRow = 11;
            break;
        case Family::Butterfly:
            p.mFrame1 = {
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
            };
            p.mFrame2 = {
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
            };
            p.mFrame2Drop = 0;
            p.mHeadCol = 3;
            p.mHeadRow = 6;
            p.mHandCol = 2;
            p.mHandRow = 9;
            p.mFlies = true;
            break;
        case Family::Cerberus:
            // Three heads, one behind the other.
            p.mFrame1 = {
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
            };
            p.mFeetRow = 12;
            p.mHeadCol = 3;
            p.mHeadRow = 1;
            p.mHandCol = 1;
            p.mHandRow = 6;
            break;
    }
    return p;
}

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
        case Extra::Pumpkin:
        case Extra::Skull:
        case Extra::JackalHead:
        case Extra::WolfHead:
            return true;
        default:
            return false;
    }
}

// Headgear anchors at its bottom centre (on the head's top); held things at
// their grip (in the hand); worn things at the point given.
Picture MonsterArt::ExtraPicture(Extra extra, int& anchorCol, int& anchorRow) {
    auto at = [&](int col, int row) {
        anchorCol = col;
        anchorRow = row;
    };
    switch (extra) {
        case Extra::None:
            break;
        case Extra::Crown:
            at(3, 3);
            return {
                "Y.Y.Y.Y",
                "YEYYYEY",
                "YYYYYYY",
            };
        case Extra::Helmet:
            at(3, 3);
            return {
                "..GGG..",
                ".GGGGG.",
                "GGWGGGG",
                "G.....G",
            };
        case Extra::HornHelmet:
            at(4, 3);
            return {
                "W.......W",
                "WW.GGG.WW",
                ".WGGGGGW.",
                "..GGGGG..",
                "..G...G..",
            };
        case Extra::WizardHat:
            at(4, 5);
            return {".....a...", "....aA...", "...AAA...", "...AEA...", "..AAAAA..", "aaaaaaaaa"};
        case Extra::Hood:
            at(3, 4);
            return {
                "..aaa..",
                ".aAAAa.",
                "aAAAAAa",
                "aA...Aa",
                "a.....a",
            };
        case Extra::Horns:
            at(3, 2);
            return {
                "w.....w",
                "ww...ww",
                ".w...w.",
            };
        case Extra::BullHorns:
            at(4, 2);
            return {
                "w.......w",
                "ww.....ww",
                ".ww...ww.",
            };
        case Extra::Halo:
            at(2, 2);
            return {
                ".YYY.",
                "Y...Y",
                ".YYY.",
            };
        case Extra::LongEars:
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
            at(2, 2);
            return {
                "..KK",
                "KKKK",
                "KKK.",
            };
        case Extra::Antenna:
            at(2, 3);
            return {
                "R...",
                "G...",
                ".G.G",
                "..GG",
            };
        case Extra::Propeller:
            at(3, 3);
            return {
                "GGG.GGG",
                "...G...",
                "...G...",
                "..GGG..",
            };
        case Extra::Fuse:
            at(1, 3);
            return {
                "Y.O",
                ".Ol",
                ".K.",
                "KK.",
            };
        case Extra::Leaf:
            at(1, 3);
            return {
                ".NN",
                "NNn",
                ".t.",
                ".t.",
            };
        case Extra::SnakeHair:
            at(4, 3);
            return {
                "N.N.N.N.N",
                ".NN.N.NN.",
                "NNNNNNNNN",
                "N.......N",
            };
        case Extra::Pumpkin:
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
            at(3, 6);
            return {".wwwww.", "wwwwwww", "wKKwKKw", "wKKwKKw", "wwwKwww", ".wKwKw.", ".wwwww."};
        case Extra::JackalHead:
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
            at(1, 1);
            return {"www", "KwK", ".w."};
        case Extra::Mustache:
            at(3, 0);
            return {"KKK.KKK", ".KK.KK."};
        case Extra::Trunk:
            at(1, 0);
            return {
                "BB",
                "B.",
                "BB",
            };
        case Extra::Beak:
            at(2, 1);
            return {"YYY", ".YY"};
        case Extra::Sword:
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
            at(1, 4);
            return {
                ".W.",
                ".G.",
                ".G.",
                "YYY",
                ".t.",
            };
        case Extra::Staff:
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
            at(1, 2);
            return {
                "GGG",
                "GEG",
                "GEG",
                "GGG",
                ".G.",
            };
        case Extra::Wings:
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
            at(0, 1);
            return {"...b", "bbbb", "b..."};
        case Extra::Cape:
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
            at(1, 1);
            return {
                "WWW",
                "WKW",
                "WWW",
            };
        case Extra::Bandage:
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
            at(1, 3);
            return {
                ".A.",
                "AA.",
                "AAA",
                ".AA",
            };
        case Extra::ExtraArms:
            at(1, 1);
            return {
                "B...B",
                "BB.BB",
                ".B.B.",
            };
        case Extra::ThreeHeads:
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
            at(0, 1);
            return {
                "RWRWR",
                "RRRRR",
                "RWRWR",
            };
        case Extra::Flames:
            at(2, 3);
            return {
                "E.l.E",
                "lElEl",
                "EEEEE",
                ".eEe.",
            };
        case Extra::Teeth:
            at(0, 0);
            return {"WW"};
        case Extra::Mane:
            at(3, 3);
            return {
                ".AAAAA.",
                "AAAAAAA",
                "AA.AAAA",
                "AA..AAA",
                "A....AA",
            };
        case Extra::Spikes:
            at(5, 2);
            return {
                "..A.A.A.A.A",
                ".AAAAAAAAAA",
                "AAAAAAAAAAA",
            };
        case Extra::Claws:
            at(1, 0);
            return {"W.W", "WWW"};
    }
    at(0, 0);
    return {};
}

}  // namespace voxgen
