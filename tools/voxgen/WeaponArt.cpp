/*
 * Holds the pixel art for the weapon shapes as text. Draw looks up one shape and returns its
 * Picture, a list of rows in which a letter is an ink and a dot is an empty cell. No colour values
 * appear here, so the look depends on the key that is later applied to the letters, and a change
 * of the element inks recolours just the parts drawn with them. Swords and spears have their tip
 * in the first row, while the pistol, shotgun and bazooka lie sideways with the muzzle at the
 * left. Draw keeps no state, so calls do not affect each other.
 */
#include "WeaponArt.h"

namespace voxgen {

// Inks: M/m blade, W shine, E/e/l element, H/h handle, G/g gold, K black,
// w bone, T/t wood, R/r red, O orange, Y yellow, N/n green, P pink, p purple,
// B/b blue, S/s grey, C cream.
Picture WeaponArt::Draw(WeaponShape shape) {
    using S = WeaponShape;
    // Each case returns its own picture, so the order of cases has no effect. Without a default
    // label, a compiler can warn when a new shape is added to the enum and has no picture here. In
    // the notes below, rows and columns are counted from 0 at the top left.
    switch (shape) {
        // Four cells in a 2 by 2 square, the smallest picture here, with neither a grip nor an
        // element ink.
        case S::Fist:
            return {"CC", "CC"};
        // The blade runs W, M, m from left to right, so the light seems to come from the left;
        // other blades repeat this order. The single E in the middle of the guard is the one cell
        // that follows the element.
        case S::Sword:
            return {
                "...W...",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "GgGEGgG",
                "...H...",
                "...h...",
                "...H...",
                "..GGG..",
            };
        // Five cells wide where the plain sword has three, but the guard is still row 10 of 15, so
        // both have the same blade and grip length.
        case S::BroadSword:
            return {
                "..WWW..",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                ".WMMMm.",
                "GGGEGGG",
                "...H...",
                "...h...",
                "...H...",
                "...G...",
            };
        // The l and E pair shifts between columns 2 and 3 on alternate rows, which makes the wave.
        // No blade ink is used above the guard, so the whole blade takes the element colour.
        case S::WavySword:
            return {
                "...E...",
                "..lE...",
                "...lE..",
                "..lE...",
                "...lE..",
                "..lE...",
                "...lE..",
                "..lE...",
                "...lE..",
                "..lEe..",
                "gGGEGGg",
                "...H...",
                "...h...",
                "...H...",
                "..GEG..",
            };
        // The curve comes from shifting the blade one column left after 1, 2 and 3 rows: the shine
        // is in column 5, then 4, then 3, then 2 for the last four rows. The G cells in column 1
        // beside the grip form a knuckle guard and join it again at the second last row.
        case S::Saber:
            return {
                ".....W.",
                "....WM.",
                "....WM.",
                "...WMm.",
                "...WMm.",
                "...WMm.",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                ".GGGGG.",
                ".G.H...",
                ".G.h...",
                ".GGH...",
                "...G...",
            };
        // Gentler curve than the saber, with two shifts of one column, after rows 0 and 3. K and H
        // swap places on each grip row to suggest a wrapped handle.
        case S::Katana:
            return {
                "....W..",
                "...WM..",
                "...WM..",
                "...WM..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                "..WMm..",
                ".GGGG..",
                "..KH...",
                "..HK...",
                "..KH...",
                "..HK...",
            };
        // The right edge of the blade uses l where the plain sword uses m, so a tint of the
        // element runs down its length. E appears twice, in the guard and in the pommel. The
        // guard's tips bend both ways: up in row 9 as G and, one cell further in, down in row 11
        // as g.
        case S::HolySword:
            return {
                "...W...",
                "..WlW..",
                "..WMl..",
                "..WMl..",
                "..WMl..",
                "..WMl..",
                "..WMl..",
                "..WMl..",
                "..WMl..",
                "G.WMl.G",
                "GGGEGGG",
                ".g.B.g.",
                "...B...",
                "...B...",
                "..GEG..",
            };
        // The blade covers columns 0 to 5, six of the seven, and leaves the last column empty. The
        // K cells in rows 3 and 6 look like holes and sit in column 3, in line with the grip. No
        // element ink is used.
        case S::BusterSword:
            return {".WWWW..",
                    "WMMMMm.",
                    "WMMMMm.",
                    "WMMKMm.",
                    "WMMMMm.",
                    "WMMMMm.",
                    "WMMKMm.",
                    "WMMMMm.",
                    "WMMMMm.",
                    "WMMMMm.",
                    "sssssss",
                    "...H...",
                    "...h...",
                    "...H...",
                    "...s..."};
        // The haft is in column 5, not in the middle, because the head takes columns 0 to 4 on one
        // side. It starts at row 1, so the top of the head stands above it.
        case S::Axe:
            return {
                ".WMM...",
                "WMMMmH.",
                "WMMMmH.",
                "WMMMmH.",
                ".WMM.H.",
                ".....H.",
                ".....h.",
                ".....H.",
                ".....H.",
                ".....h.",
                ".....H.",
            };
        // The wood moves from column 3 to column 2 on the way down. Row 5 has wood in both
        // columns, so the two halves share an edge and do not merely touch at a corner. The same
        // trick links the twigs in rows 3 and 8 to their leaves.
        case S::Branch:
            return {
                "..N....",
                ".NnT...",
                "...T.N.",
                "...TTn.",
                "...T...",
                "..TT...",
                "..T....",
                "..T.N..",
                "..TTn..",
                "..T....",
                "..t....",
                "..t....",
            };
        // The w cells alternate with dots and shift by one column on each row, so the net has real
        // gaps. Filling the dots would turn it into a solid disc.
        case S::BugNet:
            return {
                ".SSSS..",
                "S.w.wS.",
                "Sw.w.S.",
                "S.w.wS.",
                "Sw.w.S.",
                ".SSSS..",
                "...T...",
                "...T...",
                "...T...",
                "...T...",
                "...T...",
                "...t...",
                "...t...",
            };
        // The P cells in rows 4 and 6 are a ribbon around the stems, drawn with the same ink as
        // the pink flowers, so both change together.
        case S::Bouquet:
            return {
                ".R.P.Y.",
                "RrPpYO.",
                ".RYPR..",
                ".nNnN..",
                "..PPP..",
                "...N...",
                "..PNP..",
                "...N...",
                "...n...",
                "...n...",
            };
        // The head leans: its left point starts in row 0 and its right point ends in row 3. The H
        // in row 2 shows the haft passing through the metal in column 2, the column it keeps down
        // to the last row.
        case S::PickAxe:
            return {"M.....",
                    "MMmmmM",
                    ".WHMm.",
                    "..H..M",
                    "..H...",
                    "..H...",
                    "..h...",
                    "..H...",
                    "..H...",
                    "..h..."};
        // The blade is one open curve. It starts at column 4 in row 1, goes over the top, down
        // column 0 and back to meet the grip at column 3 in row 5. The empty cells inside it are
        // what makes it read as a hook.
        case S::Sickle:
            return {
                ".MMM...",
                "M...M..",
                "M......",
                "M......",
                "WM.....",
                ".WMH...",
                "...H...",
                "...H...",
                "...h...",
                "...H...",
            };
        // The blade widens from 3 to 5 cells over the first three rows. Dots in columns 2 and 3 of
        // row 9 leave a hole for the hand, closed above and below by H cells.
        case S::Saw:
            return {
                "MWM....",
                "MMMM...",
                "MMMMM..",
                "MMMMM..",
                "MMMMM..",
                "MMMMM..",
                "MMMMM..",
                "MmMmM..",
                "HHHHHH.",
                ".H..H..",
                ".HHHH..",
                "..h....",
            };
        // The bill grows to the left of the head, 3, 4 and then 5 cells of O in rows 2 to 4, and
        // shrinks to 4 in row 5. The neck below serves as the handle.
        case S::DuckBeak:
            return {
                "..YYY..",
                ".YYYYY.",
                "OOOYYYY",
                "OOOOYYY",
                "OOOOOYY",
                ".OOOOY.",
                "..YYY..",
                "...Y...",
                "...Y...",
                "...O...",
            };
        // The canopy is 1, 3, 5 and 7 cells wide, and from row 1 on each of its rows begins and
        // ends with P. It uses fixed inks, so unlike the umbrella it does not take the element
        // colour. The last two rows move one column left to form the crook.
        case S::Parasol:
            return {
                "...W...",
                "..PWP..",
                ".PWPWP.",
                "PWPWPWP",
                "w..T..w",
                "...T...",
                "...T...",
                "...T...",
                "...T...",
                "...T...",
                "..TT...",
                "..t....",
            };
        // The core stays W while the glow on both sides is l, so the element tints the light and
        // not its centre. The tip has glow on one side only, which rounds it. Below row 9 the hilt
        // uses greys and black.
        case S::LightSaber:
            return {
                "..lW...",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..lWl..",
                "..sSs..",
                "..SKS..",
                "..sSs..",
                "..SKS..",
                "..sss..",
            };
        // Upside down as a plant goes on a weapon: the leaves fill the top, where a blade would
        // be, and the white stem with its roots is the end that is held.
        case S::Leek:
            return {
                ".n...n.",
                ".nN.Nn.",
                "..nNN..",
                "..nNn..",
                "...N...",
                "...N...",
                "...N...",
                "...W...",
                "...W...",
                "...W...",
                "...W...",
                "..WWW..",
                "..wCw..",
                "..C.C..",
            };
        // The left edge goes out from column 3 to column 0 at row 3 and back again by row 6, which
        // gives the wing its point. The wing is drawn in the three element inks alone, and one
        // more E sits in the pommel.
        case S::DragonWing:
            return {
                "...Ee..",
                "..EEe..",
                ".EEelE.",
                "EElEe..",
                ".EEelE.",
                "..EElE.",
                "...Ele.",
                "...El..",
                "...E...",
                "..GGG..",
                "...H...",
                "...h...",
                "...H...",
                "..GEG..",
            };
        // The element shows in the five cells of row 0, laid along the back of the blade. The
        // blade points left from the haft in column 5, and the W and m cells in rows 2 and 3
        // thicken the place where they join.
        case S::Scythe:
            return {
                "EEEEE..",
                "WMMMMH.",
                "....WH.",
                "....mH.",
                ".....H.",
                ".....H.",
                ".....h.",
                ".....H.",
                ".....H.",
                ".....h.",
                ".....H.",
                ".....H.",
            };
        // Each row reads the same from both sides, so an edit on the left needs its twin on the
        // right. The E marks the crossing in row 4, and the l cells are paler points of the
        // element around it.
        case S::Cross:
            return {
                "...G...",
                "..GlG..",
                "...G...",
                "...G...",
                "GGGEGGG",
                ".lGGGl.",
                "...G...",
                "...G...",
                "...G...",
                "...G...",
                "..gGg..",
                "...H...",
                "...h...",
                "..GGG..",
            };
        // Four cells wide, so there is no middle column: the grip hangs from column 1 while the E
        // of the guard is in column 2.
        case S::Knife:
            return {
                "..W.",
                "..WM",
                ".WMm",
                ".WMm",
                ".WMm",
                "GGEG",
                ".H..",
                ".h..",
                ".G..",
            };
        // Three prongs in columns 0, 2 and 4. The m cells in row 3 close the gaps between them, so
        // the prongs are one piece before they reach the grey plate.
        case S::Claw:
            return {"W.W.W", "M.M.M", "M.M.M", "MmMmM", "sssss", "sHHHs", ".HhH.", "..H.."};
        // The last four rows repeat the plain knife, so a change to that guard or grip has to be
        // made in both. The spark wanders over the blade in Y, a fixed ink, so it stays yellow
        // whatever the element is; the E in the guard still changes.
        case S::ElecKnife:
            return {
                "..Y.",
                ".YW.",
                "..YM",
                ".WYm",
                ".WMY",
                "GGEG",
                ".H..",
                ".h..",
                ".G..",
            };
        // The blade is four cells wide and loses its left column in the last row above the guard,
        // which rounds the heel. It has no element ink.
        case S::CarvingKnife:
            return {
                ".WW..",
                "WMMM.",
                "WMMM.",
                "WMMM.",
                "WMMm.",
                ".MMm.",
                ".GGG.",
                "..T..",
                "..T..",
                "..t..",
            };
        // The meat uses O with r specks, and the bone below widens from one cell to three in the
        // last row, which makes the knuckle.
        case S::Drumstick:
            return {
                ".OrOO",
                "OrOOO",
                "OOOOr",
                "OrOOr",
                ".OOr.",
                "..OO.",
                "..w..",
                "..w..",
                ".www.",
            };
        // The shank runs down column 4 but the grip is in column 3. Row 8 has H in both columns
        // and so ties them together.
        case S::Hook:
            return {
                ".MMM.",
                "M...M",
                "....M",
                "....M",
                "..M.M",
                "...MM",
                "....M",
                "...sM",
                "...HH",
                "...H.",
                "...h.",
            };
        // The root narrows from 3 cells to 2 and then 1, ending in a point where other weapons
        // have their grip.
        case S::Carrot:
            return {
                ".N.N.",
                "..Nn.",
                ".OOO.",
                ".OOO.",
                ".OrO.",
                ".OOO.",
                "..OO.",
                "..Or.",
                "..O..",
                "..O..",
            };
        // An S-curve in the element inks: it swings to column 0 in rows 3 and 4 and out to column
        // 3 by row 6. The two handle cells at the end keep their own colour.
        case S::Tentacle:
            return {
                "..E..",
                "..lE.",
                ".lE..",
                "El...",
                "El...",
                ".EE..",
                "..lE.",
                "..El.",
                ".eEe.",
                "..H..",
                "..h..",
            };
        case S::Toothbrush:
            return {
                ".WWW.",
                ".WWW.",
                ".BBB.",
                "..B..",
                "..B..",
                "..B..",
                "..B..",
                "..B..",
                "..B..",
                "..b..",
            };
        // It stands upright, unlike the pistol. The contacts in row 1 are l and follow the
        // element, while the Y spark between and above them stays yellow.
        case S::StunGun:
            return {
                "Y.Y..",
                "lYl..",
                "sSss.",
                "sKKs.",
                "sSSs.",
                "sSSs.",
                ".SS..",
                ".SS..",
                ".ss..",
            };
        case S::Rattle:
            return {
                ".PPP.",
                "PYPYP",
                "PPPPP",
                ".PPP.",
                "..W..",
                "..W..",
                "..W..",
                ".WWW.",
            };
        // The blades start apart in columns 0 and 4 and meet in the single cell of row 3, the
        // pivot. The dots at columns 1 and 3 of row 6 are the finger holes, and each row is a
        // mirror image of itself.
        case S::Scissors:
            return {
                "M...M",
                "MM.MM",
                ".MMM.",
                "..M..",
                ".MMM.",
                "RR.RR",
                "R.R.R",
                "RR.RR",
            };
        // The side handle leaves the shaft in row 5 and turns down in column 4. The dot in row 6
        // keeps a gap between the two; filled, it would read as a block.
        case S::Tonfa:
            return {
                "..t..",
                "..T..",
                "..T..",
                "..T..",
                "..T..",
                "..TTT",
                "..T.T",
                "..T..",
                "..T..",
                "..t..",
            };
        case S::Rose:
            return {
                ".RRr.",
                "RrRRr",
                ".RRr.",
                "..n..",
                ".nN..",
                "..N.n",
                "..NN.",
                "..n..",
                "..N..",
                "..n..",
            };
        // Rows of 7, 5 and 3 cells each begin with R one column further in, so the colour of a
        // column flips from row to row. Column 3 reads W, R, W before the black rivet.
        case S::Fan:
            return {
                "RWRWRWR",
                ".RWRWR.",
                "..RWR..",
                "...K...",
                "...t...",
                "...T...",
                "...t...",
            };
        // The thinnest of the sword-like blades, one cell wide for nine rows. The dots beside the
        // H in row 10 leave the grip visible inside the cage of the guard.
        case S::Rapier:
            return {
                "...W...",
                "...W...",
                "...M...",
                "...M...",
                "...M...",
                "...M...",
                "...M...",
                "...M...",
                "...m...",
                ".GGEGG.",
                ".G.H.G.",
                "..GGG..",
                "...h...",
            };
        // The bit grows from 1 to 7 cells in steps of two. The m cells change column between rows,
        // which suggests the thread; lining them up would give a smooth cone.
        case S::Drill:
            return {
                "...M...",
                "..WMm..",
                "..MmM..",
                ".WMMmm.",
                ".MmMMm.",
                "WMMmMmm",
                "SSSSSSS",
                "..sKs..",
                "..KsK..",
                "...s...",
            };
        // The W cells in row 1 are a highlight near the left end of the head, and the s cells
        // shade its right and lower edges. The last row is three wide so that the handle ends in a
        // knob.
        case S::Hammer:
            return {"SSSSSSS",
                    "SWWSSSs",
                    "SSSSSSs",
                    "sssssss",
                    "...H...",
                    "...H...",
                    "...h...",
                    "...H...",
                    "...H...",
                    "...h...",
                    "...H...",
                    "..hHh.."};
        case S::Club:
            return {
                "..TT...",
                ".TTTT..",
                ".TtTT..",
                ".TTTt..",
                "..TTT..",
                "..TT...",
                "..TT...",
                "..Tt...",
                "..T....",
                "..T....",
                "..t....",
            };
        // In rows 1 to 3 an O sits to the right of an E, so the cracks keep some orange even when
        // the element is of another colour. Its five handle rows are the same as those of the
        // devil rock.
        case S::LavaRock:
            return {
                ".sEss..",
                "sEOsEs.",
                "sssEOs.",
                "sEOsss.",
                ".ssEs..",
                "...H...",
                "...H...",
                "...h...",
                "...H...",
                "...h...",
            };
        // The first E of a row moves from column 5 to column 1 over the five rows, so the block
        // shades diagonally from light to dark. Apart from two W glints it is all element ink, and
        // the grey handle sets it off.
        case S::IceBlock:
            return {
                "lWlllE.",
                "WlllEE.",
                "lllEEe.",
                "llEEEe.",
                "lEEEee.",
                "...S...",
                "...S...",
                "...s...",
                "...S...",
                "...s...",
            };
        // The t cells at both ends of rows 1 and 3 break up the edge of the head, so it reads as
        // wood next to the plain grey hammer.
        case S::WoodHammer:
            return {
                "TTTTTTT",
                "tTTTTTt",
                "TTTTTTT",
                "tTTTTTt",
                "...H...",
                "...H...",
                "...h...",
                "...H...",
                "...H...",
                "...h...",
            };
        // The two K horns in row 0 touch the face only at a corner, one cell diagonally above it.
        // The E cells are the eyes and change with the element; the K cells in row 3 do not.
        case S::DevilRock:
            return {
                "K.ppp.K",
                ".pEpEp.",
                ".ppppp.",
                ".pKpKp.",
                "..ppp..",
                "...H...",
                "...H...",
                "...h...",
                "...H...",
                "...h...",
            };
        // The chain alternates between columns 2 and 3, and its links touch at corners. It starts
        // under the middle of the ball in column 2 and must end in column 3 to meet the handle.
        case S::Flail:
            return {
                "M.M.M..",
                ".MMM...",
                "MMWMM..",
                ".MMM...",
                "M.M.M..",
                "..s....",
                "...s...",
                "..s....",
                "...s...",
                "...H...",
                "...H...",
                "...h...",
            };
        // P and W swap places on each shaft row, which makes the stripes wind around. Row 4 moves
        // the left leg inwards to the shaft in columns 2 and 3, and the right leg ends above it as
        // the open end of the hook.
        case S::Candy:
            return {
                ".PWPW.",
                "WPWPWP",
                "PW..WP",
                "WP..PW",
                ".WP...",
                "..PW..",
                "..WP..",
                "..PW..",
                "..WP..",
                "..PW..",
            };
        // Five Y cells in a plus shape lie in the middle of the pan, ringed by K and then by s.
        // The first cell of the handle is s, so it belongs to the rim.
        case S::FryingPan:
            return {
                ".sssss.",
                "sKKKKKs",
                "sKKYKKs",
                "sKYYYKs",
                "sKKYKKs",
                "sKKKKKs",
                ".sssss.",
                "...s...",
                "...K...",
                "...K...",
                "...K...",
                "...K...",
            };
        // The shaft is in the last column because the head extends to the left. The three K cells
        // at the end are the grip.
        case S::GolfClub:
            return {
                "MMM.",
                "MWMS",
                "...S",
                "...S",
                "...S",
                "...S",
                "...S",
                "...S",
                "...S",
                "...K",
                "...K",
                "...K",
            };
        // The body keeps its blue; just the l cells, the frost, follow the element. The tail is at
        // the bottom, where the weapon is held, and the K is the eye.
        case S::FrozenFish:
            return {
                "..lBl..",
                ".lBBBl.",
                ".BKBBB.",
                ".BBBBB.",
                ".lBBBl.",
                ".lBBBl.",
                "..BBB..",
                "..lBl..",
                "...B...",
                "..BlB..",
                ".B...B.",
            };
        case S::CrabClaw:
            return {
                "R..R..",
                "RR.RR.",
                "RRRRR.",
                ".RRRr.",
                ".RRr..",
                "..Rr..",
                "..R...",
                "..r...",
                "..R...",
                "..r...",
            };
        // Spines appear as W in columns 0 and 5 of rows 2 and 4, one cell outside the body in the
        // rows next to them.
        case S::CactusClub:
            return {
                "..NN...",
                ".NnNN..",
                "WNNnNW.",
                ".NnNN..",
                "WNNnNW.",
                ".NnNN..",
                "..NN...",
                "...T...",
                "...T...",
                "...t...",
            };
        case S::TeddyBear:
            return {
                "T...T.",
                "TTTTT.",
                "TKTKT.",
                "TTCTT.",
                ".TTT..",
                "TTTTT.",
                "TTRTT.",
                ".TTT..",
                ".T.T..",
                "..t...",
            };
        // Each eye is two cells high, W in row 2 above K in row 3. Of the three legs the middle
        // one, in column 2, leads into the wooden handle.
        case S::OctopusClub:
            return {
                ".RRR..",
                "RRRRR.",
                "RWRWR.",
                "RKRKR.",
                "RRRRR.",
                "R.R.R.",
                "R.R.R.",
                "..T...",
                "..T...",
                "..t...",
            };
        // Three pieces share one skewer in column 3. The T cells in rows 0, 4 and 7 are the
        // stretches of stick seen between them, so removing one would merge two pieces.
        case S::Oden:
            return {
                "...T...",
                "..YYY..",
                ".YYYYY.",
                "..YYY..",
                "...T...",
                ".wwwww.",
                ".wwwww.",
                "...T...",
                "..tTt..",
                "..TtT..",
                "..tTt..",
                "...T...",
                "...T...",
            };
        // Two balls on a stick, in rows 1 to 3 and 5 to 7, with row 4 keeping them apart. The
        // second is not a copy of the first: its specks and overhang are placed the other way
        // round.
        case S::Takoyaki:
            return {
                "...T...",
                ".OtOO..",
                "OOOOOO.",
                ".OPOt..",
                "...T...",
                ".OOtO..",
                "OtOOOO.",
                ".OOPO..",
                "...T...",
                "...T...",
                "...T...",
            };
        case S::StoneAxe:
            return {
                ".sss...",
                "sSSsT..",
                "SSSsTT.",
                "sSSsT..",
                ".ss.T..",
                "....T..",
                "....T..",
                "....t..",
                "....T..",
                "....t..",
            };
        // At nine cells the widest picture here, so its handle is in column 4 and not in column 3
        // as on the smaller hammer. Code that places weapons cannot assume a fixed width.
        case S::BigHammer:
            return {"SSSSSSSSS",
                    "SWWSSSSSs",
                    "SSSKSKSSs",
                    "SSSSSSSSs",
                    "sssssssss",
                    "....H....",
                    "....H....",
                    "....h....",
                    "....H....",
                    "....H....",
                    "....h...."};
        // The tallest picture, with 17 rows. The haft repeats H, H, h four times; the darker third
        // cell gives the long stick a rhythm, and other polearms use the same pattern.
        case S::Spear:
            return {
                "..W..",
                ".WMm.",
                ".WMm.",
                "WMMMm",
                "..m..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
            };
        // The element fills the inside of the point, with W on the left edge and e on the right.
        // The five G cells in row 6 divide it from nine rows of haft.
        case S::Lance:
            return {
                "..W..",
                "..Wl.",
                ".WEe.",
                ".WEe.",
                ".WEe.",
                "WEEEe",
                "GGGGG",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
            };
        // The prongs stand in columns 0, 2 and 4 and join in rows 2 and 3. The single E is a
        // collar between the metal and the haft.
        case S::Trident:
            return {
                "M.M.M",
                "M.M.M",
                "MWMWM",
                ".MMM.",
                "..E..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
            };
        // The head is an open frame with a bar in the middle. Its one element cell is the l in row
        // 3, so the element barely changes this staff.
        case S::MonkStaff:
            return {
                ".GGG.",
                "G.G.G",
                "G.G.G",
                ".GlG.",
                "..G..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
                "..G..",
            };
        // This one is drawn with the handle first and the bristles last, so its working end is at
        // the bottom. The R is the binding, and the dots in the final row fray the ends.
        case S::Broom:
            return {
                "..T..",
                "..T..",
                "..T..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..R..",
                ".YYY.",
                ".YYY.",
                "YYYYY",
                "YOYOY",
                "Y.Y.Y",
            };
        case S::PoleGlobe:
            return {
                ".BBB.",
                "BNBBN",
                "BBNNB",
                "BNNBB",
                ".BBB.",
                "..S..",
                "..S..",
                "..s..",
                "..S..",
                "..S..",
                "..s..",
                "..S..",
                "..S..",
                "..s..",
            };
        // The dot in row 12 is the opening of the handle, framed by H cells on all four sides.
        case S::Shovel:
            return {
                ".MMM.",
                "WMMMm",
                "WMMMm",
                "WMMMm",
                ".WMm.",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                ".HHH.",
                ".H.H.",
                ".HHH.",
            };
        // The side blades in columns 0 and 4 leave the point in row 3 and hang free in row 4, with
        // dots between them and the G socket. The E below the socket is the element mark.
        case S::Partisan:
            return {
                "..W..",
                ".WMm.",
                ".WMm.",
                "MWMmM",
                "M.G.M",
                "..E..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
            };
        // Reads the same from top to bottom and back: G and R caps three cells wide around a shaft
        // of ten rows. Keep both ends equal when editing.
        case S::Ruyibang:
            return {
                "GGG",
                "RRR",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                ".R.",
                "RRR",
                "GGG",
            };
        // From the top: black lead, cream wood, a yellow body, a grey band and a pink end. The O
        // in each second body row, from row 4 to row 10, marks the edge of the pencil.
        case S::Pencil:
            return {
                ".K.",
                ".C.",
                "CCC",
                "YYY",
                "YOY",
                "YYY",
                "YOY",
                "YYY",
                "YOY",
                "YYY",
                "YOY",
                "YYY",
                "SSS",
                "PPP",
            };
        case S::PoleSword:
            return {
                "..W..",
                "..WM.",
                ".WMm.",
                ".WMm.",
                ".WMm.",
                ".WMm.",
                "GGGGG",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
            };
        // Dots in the middle of rows 11 and 12 form the eye, so the shaft splits into columns 0
        // and 2 there and closes again in row 13.
        case S::Needle:
            return {
                ".W.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".M.",
                ".m.",
                "M.M",
                "M.M",
                ".M.",
                "RRR",
            };
        // A joint of three n cells comes at rows 3, 7 and 11, so there are three plain rows
        // between joints. Adding rows means keeping that spacing.
        case S::Bamboo:
            return {".N.",
                    ".Nn",
                    ".N.",
                    "nnn",
                    ".N.",
                    ".N.",
                    ".N.",
                    "nnn",
                    ".N.",
                    ".N.",
                    ".N.",
                    "nnn",
                    ".N.",
                    ".N.",
                    ".N."};
        // The same kind of prongs as the trident, but open for three rows and on a grey haft
        // without an element cell, so the two stay distinct.
        case S::BigFork:
            return {
                "M.M.M",
                "M.M.M",
                "M.M.M",
                "MWMWM",
                ".MMM.",
                "..M..",
                "..S..",
                "..S..",
                "..s..",
                "..S..",
                "..S..",
                "..s..",
                "..S..",
                "..s..",
            };
        case S::BigKnife:
            return {
                "..W..",
                ".WMM.",
                "WMMMm",
                "WMMMm",
                "WMMMm",
                "WMMMm",
                "GGGGG",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
            };
        case S::TreeSpear:
            return {
                ".nNn.",
                "nNNNn",
                ".nNn.",
                "..T..",
                "..T.N",
                "..TTn",
                "..T..",
                "..t..",
                "N.T..",
                "nTT..",
                "..T..",
                "..t..",
                "..T..",
            };
        case S::Log:
            return {
                ".TTT.",
                "TtTtT",
                "TTTTT",
                "TtTTT",
                "TTTtT",
                "TTtTT",
                "TTTTT",
                "TtTtT",
                "TTTTT",
                "TTtTT",
                "TTTTT",
                ".TtT.",
                ".ttt.",
            };
        case S::SquidSpear:
            return {
                "..W..",
                ".WWW.",
                "WWWWW",
                "WKWKW",
                "WWWWW",
                "W.W.W",
                "W.W.W",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
            };
        case S::BoneSpear:
            return {
                "..w..",
                ".www.",
                ".wCw.",
                "ww.ww",
                "..w..",
                "..w..",
                "..w..",
                "..C..",
                "..w..",
                "..w..",
                "..w..",
                ".www.",
                "ww.ww",
            };
        // The canopy grows 1, 3, 5, 7 like the parasol but in element ink with l highlights, so it
        // is the part that changes colour. The grey crook turns right in the last two rows, and
        // its cells touch at corners.
        case S::Umbrella:
            return {
                "...E...",
                "..EEE..",
                ".EElEE.",
                "EElEEEE",
                "e..S..e",
                "...S...",
                "...S...",
                "...S...",
                "...S...",
                "...S...",
                "...S.S.",
                "....S..",
            };
        // The four l cells inside the W walls are the liquid and the only part that takes the
        // element colour. The wide S row under them is the flange.
        case S::Injector:
            return {
                "..S..",
                "..S..",
                ".WWW.",
                ".WlW.",
                ".WlW.",
                ".WlW.",
                ".WlW.",
                ".WWW.",
                "SSSSS",
                "..S..",
                "..S..",
                ".SSS.",
            };
        case S::BeetleHorn:
            return {
                "N....",
                "NN...",
                ".Nn..",
                "..Nn.",
                "..NN.",
                "..nN.",
                "..NN.",
                "..nN.",
                ".nNNn",
                "..T..",
                "..T..",
                "..t..",
            };
        case S::GiraffeNeck:
            return {
                "Y.Y..",
                "YYYY.",
                "YKYYY",
                "YYYY.",
                ".YtY.",
                ".YYY.",
                ".tYY.",
                ".YYt.",
                ".YYY.",
                ".YtY.",
                ".YYY.",
                ".tYY.",
                ".YYY.",
            };
        case S::Halberd:
            return {
                "..W..",
                ".WMm.",
                "MMWmM",
                "MM.mM",
                ".M..M",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
            };
        // The tail curls over at the top and comes down on the left, ending in the E at column 0
        // of row 1. The gap in that row keeps the sting apart from the tail.
        case S::ScorpionTail:
            return {
                ".Ee..",
                "E..e.",
                "...E.",
                "..EE.",
                ".EeE.",
                ".EE..",
                "..eE.",
                "..EE.",
                ".Ee..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
            };
        case S::Crescent:
            return {
                "..E..",
                ".E.E.",
                "E.l.E",
                "..l..",
                "..E..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
                "..h..",
                "..H..",
                "..H..",
            };
        // The W cells in column 4 are the string here, not a shine. The picture is the same upside
        // down, with the grip and its E in row 5, halfway between the tips.
        case S::Bow:
            return {
                "..TH.",
                ".T..W",
                "T...W",
                "T...W",
                "T...W",
                "HE..W",
                "T...W",
                "T...W",
                "T...W",
                ".T..W",
                "..TH.",
            };
        // The grip hangs under the right end in columns 4 and 5, and the E sits beside it in row
        // 2, where the trigger would be.
        case S::Pistol:
            return {
                "sSSSSS",
                "sKsSSS",
                "...EsS",
                "....SS",
                "....Ss",
                "....sS",
            };
        // Two l cells light the muzzle at column 0 and three E cells show in the side of the body,
        // so the element is visible from front to back.
        case S::LaserGun:
            return {
                "lWSSSS.",
                "lSEEES.",
                "..SSSS.",
                "...K.SS",
                ".....Ss",
                ".....sS",
            };
        case S::WaterGun:
            return {
                "BlBBBB",
                "BBBYBB",
                "...KBB",
                "....BB",
                "....Bb",
                "....bB",
            };
        // Rows 0 and 2 are equal and frame the tube, with s at both ends. The K and N cells below
        // are two separate holds, joined in the last row.
        case S::Bazooka:
            return {
                "sNNNNNNs",
                "NnNNNnNN",
                "sNNNNNNs",
                "....K.N.",
                "....Kn..",
            };
        case S::Shotgun:
            return {
                "SSSSSTT.",
                "sssSTTT.",
                "....KTT.",
                ".....TTT",
                "......TT",
            };
        // The horn opens to the left: column 0 is six cells tall and column 3 is two. The K handle
        // hangs from column 2.
        case S::Megaphone:
            return {
                "R...",
                "RR..",
                "RWRR",
                "RWRR",
                "RR..",
                "R...",
                "..K.",
                "..K.",
            };
        case S::Dragonfly:
            return {
                "W.W..",
                "WWW..",
                ".N...",
                "KNKWW",
                ".N.WW",
                ".N...",
                ".n...",
                ".N...",
                ".n...",
            };
        case S::Trumpet:
            return {
                "G....",
                "GG...",
                "GGGGG",
                "GG.gG",
                "G..GG",
                "...K.",
            };
        // The string is again W in column 4, in rows 1 to 7. The W cells in column 0 lie outside
        // the golden bow and form its feathers. It mirrors around row 4, which holds the E.
        case S::AngelBow:
            return {
                "W.GG.",
                "WG..W",
                "G...W",
                "G...W",
                "WE..W",
                "G...W",
                "G...W",
                "WG..W",
                "W.GG.",
            };
        // The E floats in the middle of a wooden ring with a dot on either side, so it does not
        // merge with the wood when the element is brown.
        case S::Staff:
            return {
                ".TTT.",
                "T...T",
                "T.E.T",
                ".TTT.",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
            };
        // The first four rows are the same as the separate orb near the end; change both together
        // to keep them alike. The shaft is in column 1, left of the middle, since the picture is
        // four cells wide.
        case S::OrbRod:
            return {
                ".lE.",
                "lEEe",
                "EEEe",
                ".ee.",
                ".G..",
                ".S..",
                ".S..",
                ".s..",
                ".S..",
                ".S..",
                ".s..",
                ".S..",
            };
        case S::LeafRod:
            return {
                "..N..",
                ".NnN.",
                "NNnNN",
                ".NnN.",
                "..n..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
                "..T..",
                "..t..",
                "..T..",
            };
        // The shaft has a w ring at rows 4, 7 and 10 with two p cells between rings.
        case S::BoneRod:
            return {".w.w.",
                    "wwwww",
                    "wKwKw",
                    ".www.",
                    "..w..",
                    "..p..",
                    "..p..",
                    "..w..",
                    "..p..",
                    "..p..",
                    "..w..",
                    "..p.."};
        case S::FlowerRod:
            return {
                ".P.P.",
                "PPYPP",
                ".PPP.",
                "P.N.P",
                "..N..",
                "..N..",
                "..n..",
                "..N..",
                "..N..",
                "..n..",
                "..N..",
            };
        // The five head rows mirror both ways, with dots between the rays. Its inks are all fixed,
        // so the element does not recolour it.
        case S::SunRod:
            return {
                "Y.Y.Y",
                ".OYO.",
                "YYOYY",
                ".OYO.",
                "Y.Y.Y",
                "..G..",
                "..G..",
                "..g..",
                "..G..",
                "..G..",
                "..g..",
                "..G..",
            };
        case S::MoonRod:
            return {
                ".YY..",
                "Y....",
                "Y....",
                "Y....",
                ".YY..",
                "..G..",
                "..p..",
                "..p..",
                "..g..",
                "..p..",
                "..p..",
                "..g..",
            };
        case S::StoneRod:
            return {
                ".ss.",
                "sSSs",
                "SSSs",
                ".Ss.",
                ".T..",
                ".T..",
                ".t..",
                ".T..",
                ".T..",
                ".t..",
                ".T..",
            };
        case S::FoxTail:
            return {
                ".OO..",
                "OWOO.",
                "OOOO.",
                "OOOO.",
                ".OOO.",
                ".OOO.",
                "..OO.",
                "..O..",
                "..T..",
                "..T..",
                "..t..",
            };
        // The snake passes the rod without covering it. From row 4 its cells are in columns 4, 3,
        // 1, 0, 1 and 3, and the skipped column 2 is the rod, so it seems to pass behind. The R is
        // the tongue.
        case S::SnakeRod:
            return {
                ".NNN.",
                "NKNnR",
                ".N...",
                "..N..",
                "..T.N",
                "..TN.",
                ".NT..",
                "N.T..",
                ".NT..",
                "..TN.",
                "..T..",
                "..t..",
            };
        // Rows 0 and 2 are equal and hold l in their corners, with the E between them in row 1.
        // The shaft shows a G ring after each pair of W cells.
        case S::GodRod:
            return {
                "lGWGl",
                "G.E.G",
                "lGWGl",
                "..G..",
                ".G.G.",
                "..G..",
                "..W..",
                "..W..",
                "..G..",
                "..W..",
                "..W..",
                "..G..",
            };
        case S::Stupa:
            return {
                "..T..",
                ".TTT.",
                ".TtT.",
                ".TTT.",
                ".TtT.",
                ".TTT.",
                ".TtT.",
                ".TTT.",
                ".TtT.",
                ".TTT.",
                ".TTT.",
                ".TTT.",
                ".TTT.",
            };
        case S::DevilRod:
            return {
                "R...R",
                "RpEpR",
                ".pKp.",
                "..p..",
                "..p..",
                "..K..",
                "..p..",
                "..p..",
                "..K..",
                "..p..",
                "..p..",
            };
        case S::AngelRod:
            return {
                "W...W",
                "WWGWW",
                ".WlW.",
                "..G..",
                "..W..",
                "..W..",
                "..G..",
                "..W..",
                "..W..",
                "..G..",
            };
        // Three pips run down the diagonal at (1, 1), (2, 2) and (3, 3).
        case S::Dice:
            return {
                "WWWWW",
                "WKWWW",
                "WWKWW",
                "WWWKW",
                "WWWWW",
            };
        case S::Stone:
            return {
                ".sSS.",
                "sSSSS",
                "SSSSs",
                ".Sss.",
            };
        // The upright joint is in column 2 above the r row and in column 1 below it, so the
        // courses are staggered.
        case S::Brick:
            return {"RRrRR", "RRrRR", "rrrrr", "RrRRR"};
        case S::Dart:
            return {
                "..M..",
                "..M..",
                ".RMR.",
                "..S..",
                "..S..",
                ".R.R.",
            };
        // The two m cells lie opposite each other around the K hub, so the star looks the same
        // after half a turn and seems to spin.
        case S::Shuriken:
            return {
                "..M..",
                "..Mm.",
                "MMKMM",
                ".mM..",
                "..M..",
            };
        case S::MoonRing:
            return {
                ".MMM.",
                "M...M",
                "M...M",
                "M...M",
                ".MMM.",
            };
        case S::FumaShuriken:
            return {
                "E..M..",
                "EMMM..",
                ".MKMME",
                "..MMM.",
                "..M..E",
                ".E....",
            };
        // The E beside the black pupil is the iris and takes the element colour. The R cells are
        // veins and stay red.
        case S::Eyeball:
            return {
                ".WWW.",
                "WRWWW",
                "WKEWW",
                "WWWWR",
                ".WWW.",
            };
        case S::Card:
            return {
                "WWWW",
                "WRWW",
                "WWRW",
                "WRRW",
                "WWWW",
                "WWWW",
            };
        // The r column on the left is the spine, and the w cells in the last row are the edges of
        // the pages.
        case S::Book:
            return {"rRRRR", "rRGRR", "rRRRR", "rRGRR", "rRRRR", "rwwww"};
        case S::Slate:
            return {
                "TTTTT",
                "TKKKT",
                "TKWKT",
                "TKKKT",
                "TTTTT",
            };
        case S::Orb:
            return {
                ".lE.",
                "lEEe",
                "EEEe",
                ".ee.",
            };
        case S::Star:
            return {
                "..Y..",
                "..Y..",
                "YYYYY",
                ".YYY.",
                ".Y.Y.",
            };
        // T rods line both sides of a sheet that is all element ink: 13 cells of E and two l marks
        // in rows 1 and 3.
        case S::Scroll:
            return {
                "TEEET",
                "TElET",
                "TEEET",
                "TElET",
                "TEEET",
            };
        case S::BunnyBall:
            return {
                "P...P",
                "P...P",
                "PWWWP",
                "WKWKW",
                "WWPWW",
                ".WWW.",
            };
        case S::RiceBall:
            return {
                "..W..",
                ".WWW.",
                "WWWWW",
                "WKKKW",
                "WKKKW",
            };
        // Black cells in row 2 are the eyes, and the one in row 4 is the mouth. There is no handle
        // and no element ink.
        case S::Skull:
            return {".www.", "wwwww", "wKwKw", "wwwww", ".wKw."};
    }
    // Reached for a value that matches no case, for example one cast from a number outside the
    // enum. Without this line the function would end with no return value, which is undefined
    // behaviour; with it the result is an empty Picture.
    return {};
}

}  // namespace voxgen
