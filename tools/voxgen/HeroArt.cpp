/*
 * Holds the hero as character pictures: a bare body, clothes for trunk and legs, headgear, extras
 * such as wings or a shield, and a gravestone. They share the body's 16-column layout, with the
 * front at the low columns, so a piece is matched to the body by column and row alone. Headgear
 * counts its rows from the body's top row, torsos have nine rows that match its last nine, and
 * extras are pasted at their place on a full canvas. An ink is only a letter here; its colour
 * comes from a ColourKey, so one drawing can serve many outfits.
 */
#include "HeroArt.h"

namespace voxgen {

// Inks: S skin, H hair, K black, W white, u underwear; outfits use P/p and
// Q/q (their two colours), Y gold, G/g metal, R red, N green, w bone.
Picture HeroArt::Body() {
    // Twenty rows of 16. The face looks towards column 0: the eye is the K at column 5 on rows 7
    // and 8, the hair lies on top and at the back, and the arms are columns 4 and 11 on rows 13 to
    // 15. Rows 17 and 18 leave column 8 open between the legs. The other pictures are drawn
    // against these positions, so moving a feature here means redrawing them.
    return {
        "................", "................", "................", "................",
        "......HHHH......", ".....HHHHHH.....", "....HHHHHHHH....", "....SKSSSHHH....",
        "....SKSSSSHH....", "....SSSSSSSH....", ".....SSRSSS.....", "......SSSS......",
        ".....uuuuuu.....", "....SuuuuuuS....", "....SuuuuuuS....", "....S.uuuu.S....",
        "......uuuu......", "......SS.SS.....", "......SS.SS.....", ".....KKK.KKK....",
    };
}

// Row 0 of a torso matches row 11 of the body, the neck, and row 8 matches row 19, the feet: the
// boots of Tunic have the same columns as the body's K shoes. The inks P, p, Q and q vary with the
// outfit, while W is a fixed white.
Picture HeroArt::TorsoPicture(Torso torso) {
    switch (torso) {
        case Torso::None:
            break;
        // Rows 2 and 3 span columns 4 to 11 and so cover the arms as sleeves; row 4 is only the
        // belt at 6 to 9, which leaves the hands bare.
        case Torso::Tunic:
            return {
                "................",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "....PPPPPPPP....",
                "......QQQQ......",
                "......pppp......",
                "......pp.pp.....",
                "......pp.pp.....",
                ".....qqq.qqq....",
            };
        // Row 2 spans columns 3 to 12, one more than the arms on each side, for the shoulders; the
        // single P at columns 4 and 11 on row 4 covers the hands.
        case Torso::Plate:
            return {
                "......QQQQ......",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "....PPPQPPPP....",
                "....P.pppp.P....",
                "......pppp......",
                "......PP.PP.....",
                "......PP.PP.....",
                ".....ppp.ppp....",
            };
        // The last three rows have no gap at column 8, so the skirt closes over the legs.
        case Torso::Robe:
            return {
                "......PPPP......",
                ".....PPQPPP.....",
                "....PPPQPPPP....",
                "....PPPQPPPP....",
                ".....PPQPPP.....",
                ".....PPQPPP.....",
                ".....PPPPPPP....",
                "....PPPPPPPP....",
                "....pppppppp....",
            };
        // The skirt is widest, columns 3 to 12, on rows 6 and 7, and row 7 alternates p and Q as a
        // trim; row 8 goes back to two separate shoes.
        case Torso::Dress:
            return {
                "................",
                ".....PQQQPP.....",
                "....PPPQPPPP....",
                "....PPPPPPPP....",
                ".....QQQQQQ.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "...pQpQpQpQpp...",
                ".....qqq.qqq....",
            };
        // Covers the hands on row 4 as Plate does, but stays within the arm columns, so no
        // shoulders stick out.
        case Torso::Suit:
            return {
                "......PPPP......",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "....PPPPPPPP....",
                "....P.QQQQ.P....",
                "......PPPP......",
                "......PP.PP.....",
                "......PP.PP.....",
                ".....qqq.qqq....",
            };
        // The W moves from column 6 to 7 to 8 over rows 1 to 3 and draws the slanted collar, which
        // doesn't change with the outfit's colours.
        case Torso::Kimono:
            return {
                "................",
                ".....PWPPPP.....",
                "....PPPWPPPP....",
                "....PPPPWPPP....",
                "....PPQQQQPP....",
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                ".....qq..qq.....",
            };
        // Rows 0 to 3 and row 8 hold no ink, so chest and feet are left to the body.
        case Torso::Pants:
            return {
                "................",
                "................",
                "................",
                "................",
                "......QQQQ......",
                "......PPPP......",
                "......PP.PP.....",
                "......PP.PP.....",
                "................",
            };
        // Rows 1 to 3 stay within columns 5 to 10, which leaves the arms at 4 and 11 bare.
        case Torso::Leotard:
            return {
                "................",
                "......PPPP......",
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                "......QPPQ......",
                "......PPPP......",
                "......QQ.QQ.....",
                "......QQ.QQ.....",
                ".....ppp.ppp....",
            };
        // The Q at columns 7 and 8 runs unbroken from row 0 to row 4 as the front seam; row 6
        // leaves the same two columns open to split the tails.
        case Torso::Coat:
            return {
                "......QQQQ......",
                "....PPPQQPPP....",
                "...PPPPQQPPPP...",
                "....PPPQQPPP....",
                "....P.PQQP.P....",
                ".....PPPPPP.....",
                ".....PP..PP.....",
                "......pp.pp.....",
                ".....ppp.ppp....",
            };
        // The bib is W, so it stays white while P, p and q follow the outfit.
        case Torso::Apron:
            return {
                "................",
                ".....PWWWPP.....",
                "....PPWWWPPP....",
                "....PPWWWPPP....",
                "......WWWW......",
                "......WWWW......",
                "......pp.pp.....",
                "......pp.pp.....",
                ".....qqq.qqq....",
            };
        // Has ink only on rows 4 to 6; the two P pixels on row 6, at columns 5 and 10, hang just
        // outside the legs.
        case Torso::Loincloth:
            return {
                "................",
                "................",
                "................",
                "................",
                "......QQQQ......",
                ".....PPPPPP.....",
                ".....P....P.....",
                "................",
                "................",
            };
        // From row 5 down, Q widens from 4 to 6 to 8 columns where other torsos have legs, then
        // row 8 splits off a fin on each side.
        case Torso::Tail:
            return {
                "................",
                "......PPPP......",
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                "......PPPP......",
                "......QQQQ......",
                ".....QQQQQQ.....",
                "....QQQQQQQQ....",
                "...qq.QQQQ.qq...",
            };
    }
    // Reached for None, and also for a value without a case, since the switch has no default: the
    // result has the usual torso size and nothing drawn on it.
    return Picture(WIDTH, 9);
}

// Row n here is row n of the body, so the rows without ink at the start are spacing: one fewer
// would lift the hat by a row. A list may stop early, once the headgear has no more ink. Blank
// columns around 4 to 8 on rows 7 to 9 are the opening for the face.
Picture HeroArt::HeadPicture(Headgear head) {
    switch (head) {
        case Headgear::None:
            break;
        // Row 7 shows a pattern that several hoods repeat: a P at column 3 in front, nothing from
        // 4 to 8 where the face is, then P from 9 to 12 over the hair.
        case Headgear::Helmet:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "...PPQQQQPPPP...",
                "...P.....PPPP...",
                "...P.....PPPP...",
                "..........PPP...",
            };
        // The horns are W and keep their colour; HornHood draws nearly the same shape with Q
        // horns, which follow the outfit.
        case Headgear::HornHelmet:
            return {
                "",
                "",
                "..W.........W...",
                "..WW.PPPPP.WW...",
                "...WPPPPPPPW....",
                "...PPPPPPPPPP...",
                "...PPQQQQPPPP...",
                "...P.....PPPP...",
                "...P.....PPPP...",
            };
        // The Y crest is fixed gold; the back runs out to column 14 on rows 6 and 7 to make the
        // neck guard.
        case Headgear::Kabuto:
            return {
                "",
                "...Y......Y.....",
                "....Y....Y......",
                ".....YYYY.......",
                "....PPPPPPPP....",
                "...PPPPPPPPPPP..",
                "..PPQQQQQPPPPPP.",
                ".........PPPPPP.",
                "..........PPPP..",
            };
        case Headgear::Hood:
            return {
                "",
                "",
                "",
                ".....PPPPP......",
                "....PPPPPPP.....",
                "...PPPPPPPPP....",
                "...PPPPPPPPPP...",
                "...P.....PPPP...",
                "...P......PPP...",
                "...P......PPP...",
                "...PP.....PPP...",
            };
        // Starts at row 0, since the tip needs the full height above the head. The tip sits at
        // column 10, so the hat leans to the back, and the brim ends on row 6, just above the eye.
        case Headgear::WizardHat:
            return {
                "..........p.....",
                ".........pP.....",
                "........PPP.....",
                ".......PPQP.....",
                "......PPPPPP....",
                "...QQQQQQQQQQ...",
                "...pppppppppp...",
            };
        // Uses only Y and R, so the outfit's P and Q have no effect; the same goes for Tiara.
        case Headgear::Crown:
            return {
                "",
                "",
                ".....Y.Y.Y.Y....",
                ".....YRYYYRY....",
                ".....YYYYYYY....",
            };
        case Headgear::Tiara:
            return {
                "",
                "",
                "",
                "........R.......",
                "......YYYYYY....",
                "....Y.......Y...",
            };
        case Headgear::CatEars:
            return {
                "",
                "",
                "....P.....P.....",
                "....PQ...PQ.....",
                "....PP...PP.....",
            };
        case Headgear::BunnyEars:
            return {
                "......P..P......",
                "......PQ.PQ.....",
                "......PQ.PQ.....",
                "......PQ.PQ.....",
                "......PP.PP.....",
            };
        case Headgear::Afro:
            return {
                "",
                ".....PPPPPP.....",
                "...PPPPPPPPPP...",
                "..PPPPPPPPPPPP..",
                "..PPPPPPPPPPPPP.",
                "..PPPPPPPPPPPPP.",
                "..PP.......PPPP.",
                "...P.......PPP..",
                "...........PPP..",
            };
        case Headgear::SilkHat:
            return {
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                ".....PPPPPP.....",
                ".....QQQQQQ.....",
                "...PPPPPPPPPP...",
            };
        case Headgear::StrawHat:
            return {
                "",
                "",
                ".....PPPPPP.....",
                ".....QQQQQQ.....",
                "..PPPPPPPPPPPP..",
                "...pppppppppp...",
            };
        // Sits at columns 9 to 13, at the back of the head, and leaves the front untouched.
        case Headgear::Ribbon:
            return {
                "",
                "",
                ".........PP.PP..",
                ".........PPQPP..",
                "..........P.P...",
            };
        // The tails use H, the body's own hair ink, so they take the hair colour; only the Q ties
        // belong to the outfit.
        case Headgear::TwinTails:
            return {
                "",
                "",
                "",
                "",
                "...Q........Q...",
                "..HHQ......QHH..",
                "..HH........HH..",
                "..HH........HH..",
                "...HH......HH...",
                "...HH......HH...",
                "....H......H....",
            };
        // Starts on row 6, the last row above the eye, and hangs its knot at the back, columns 11
        // to 13.
        case Headgear::Headband:
            return {
                "",
                "",
                "",
                "",
                "",
                "",
                "....PPPPPPPPPP..",
                "...........PPP..",
                "...........P.P..",
            };
        case Headgear::Bandana:
            return {
                "",
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPQPPQPP....",
                "....PPPPPPPPPP..",
                "............PP..",
                "............P...",
            };
        case Headgear::Turban:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPQPPPPP....",
                "...PPPPQPPPPP...",
                "...PPPPPPPPPP...",
                "....R..........",
            };
        // Runs down to row 11 and leaves no opening, so it has to bring its own eye: W and K at
        // columns 5 and 6 on row 7.
        case Headgear::FullMask:
            return {
                "",
                "",
                "",
                "",
                "......PPPP......",
                ".....PPPPPP.....",
                "....PPQQPPPP....",
                "....PWKPPPPP....",
                "....PQQPPPPP....",
                "....PPPPPPPP....",
                ".....PPWPPP.....",
                "......PPPP......",
            };
        // The K at column 5 on rows 7 and 8 falls on the body's eye. The inks are all fixed, so
        // outfit colours change nothing, and only columns 4 to 7, the front of the head, are
        // covered.
        case Headgear::HockeyMask:
            return {
                "",
                "",
                "",
                "",
                "",
                "",
                "",
                "....WKWW........",
                "....WKWR........",
                "....WWWW........",
                ".....WKW........",
            };
        // The knot is K rather than H, so it stays black whatever the hair colour; P from row 4 on
        // covers the top of the head.
        case Headgear::Topknot:
            return {
                "",
                ".......KK.......",
                "......KKKK......",
                ".......KK.......",
                "......PPPP......",
                ".....PPPPPP.....",
            };
        // Column 5 is blank on rows 7 and 8 to leave room for the body's eye, with Q framing it on
        // both sides.
        case Headgear::NinjaMask:
            return {
                "",
                "",
                "",
                "",
                "......PPPP......",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "....Q.QQQPPP....",
                "....Q.QQQPPPP...",
                "....PPPPPPPPPPP.",
                ".....PPPPPP..P..",
                "......PPPP......",
            };
        // Ends on row 3, right above the first row of hair, so the ring covers nothing of the
        // head.
        case Headgear::Halo:
            return {
                "",
                "......YYYY......",
                ".....Y....Y.....",
                "......YYYY......",
            };
        case Headgear::DevilHorns:
            return {
                "",
                "",
                "....P.....P.....",
                "....PP...PP.....",
                ".....P...P......",
            };
        case Headgear::Antennae:
            return {
                "....Q......Q....",
                ".....P....P.....",
                "......P..P......",
                "......P..P......",
            };
        // The hood's own eyes are the K pixels at columns 3 and 8 on row 2, well above the face
        // opening on rows 6 to 8.
        case Headgear::FrogHood:
            return {
                "",
                "...WW..WW.......",
                "..WKWPPWKW......",
                "..PPPPPPPPP.....",
                "..PPPPPPPPPP....",
                "...PPPPPPPPPP...",
                "...P.....PPPP...",
                "...P.....PPPP...",
                "...P......PPP...",
            };
        case Headgear::SquidHat:
            return {
                "........P.......",
                ".......PPP......",
                "......PPPPP.....",
                ".....PPPPPPP....",
                "....PPPPPPPPP...",
                "...PWKPPPPWKP...",
                "...P.P.P.P.P.P..",
            };
        // The leaf is N, a fixed green; only the stem at column 7 takes the outfit's P.
        case Headgear::Leaf:
            return {
                "",
                ".......N........",
                "......NNN.......",
                ".....NNPNN......",
                ".......P........",
            };
        case Headgear::Comb:
            return {
                "",
                ".....R.R.R......",
                ".....RRRRR......",
                "......RRRR......",
            };
        // The Y beak at columns 2 to 4 on rows 6 and 7 juts out before the face, whose front is
        // column 4.
        case Headgear::BeakHood:
            return {
                "",
                "......R.R.......",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "...P.....PPPP...",
                "..YYY....PPPP...",
                "...YY.....PPP...",
            };
        // Two inks in layers: P is the hood around the face, and Q surrounds it on top, in front
        // and behind.
        case Headgear::Mane:
            return {
                "",
                "",
                "....QQQQQQQ.....",
                "...QQQQQQQQQQ...",
                "..QQPPPPPPPQQQ..",
                "..QQPPPPPPPPQQQ.",
                "..QQP.....PPQQQ.",
                "..Q.......PPQQ..",
                "...........QQQ..",
                "............Q...",
            };
        case Headgear::WolfHood:
            return {
                "",
                "....P....P......",
                "....PP...PP.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "..PPPPPPPPPPP...",
                "...P.....PPPP...",
                "...P.....PPPP...",
            };
        // Row 7 runs from column 0, four columns ahead of the face, to form the nose; no column is
        // left in front of it, so a longer one would need a wider picture.
        case Headgear::TenguMask:
            return {
                "",
                "",
                "",
                "",
                "",
                ".....RRRRRR.....",
                "....RRKRRRRR....",
                "RRRRRRRRRRRR....",
                "....RRRRRRRR....",
                ".....RRRRRR.....",
                "......RRRR......",
            };
        case Headgear::WoolHood:
            return {
                "",
                "",
                "....WWWWWWW.....",
                "...WWWWWWWWWW...",
                "..WWWWWWWWWWWW..",
                "..WWW.....WWWW..",
                "..QQ......WWWW..",
                "..Q.......WWW...",
                "..........WWW...",
            };
        case Headgear::Towel:
            return {
                "",
                "",
                "",
                "",
                "......PPPP......",
                ".....PQPQPP.....",
                "....PPPPPPPP....",
            };
        // P closes over the face from row 3 to row 10, and the K pixels cut new eyes and a mouth
        // into it.
        case Headgear::PumpkinHead:
            return {
                "",
                ".......N........",
                "......NN........",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "..PPKKPPPKPPPP..",
                "..PKKKPPPPPPPP..",
                "..PPPPPPPPPPPP..",
                "..PKPKPKPPPPPP..",
                "...PPPPPPPPPP...",
                "....PPPPPPPP....",
            };
        // Drawn in w and K alone, so outfit colours don't change it. The K pair at columns 4 and 5
        // on row 6 is the skull's eye, just above the opening for the hero's own.
        case Headgear::SkullHood:
            return {
                "",
                "",
                "",
                ".....wwwwww.....",
                "....wwwwwwww....",
                "...wwwwwwwwww...",
                "...wKKwwwwwww...",
                "...w.....wwww...",
                "...w.....wwww...",
            };
        case Headgear::PrisonCap:
            return {
                "",
                "",
                "",
                ".....PQPQPP.....",
                "....PQPQPQPP....",
                "....PPPPPPPP....",
            };
        case Headgear::KappaDish:
            return {
                "",
                "",
                "",
                "....WWWWWWW.....",
                "...NNNNNNNNN....",
                "...N........N...",
            };
        case Headgear::MoleHood:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "...P.....PPPP...",
                "..QQ.....PPPP...",
                "...P......PPP...",
            };
        // The Q peak at columns 2 and 3 points to the front; the Y badge keeps its gold.
        case Headgear::Cap:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPYPPPPP....",
                "..QQPPPPPPPP....",
            };
        case Headgear::Goggles:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "...PPPPPPPPPP...",
                "...GQQGGGPPPP...",
                "...P.....PPPP...",
            };
        case Headgear::PithHelmet:
            return {
                "",
                "",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "....QQQQQQQQ....",
                "..pppppppppppp..",
            };
        case Headgear::ChineseCap:
            return {
                "",
                "",
                ".......R........",
                "......PPPP......",
                ".....PPPPPP.....",
                ".....QQQQQQ.....",
            };
        // A single pixel: K at column 4 on row 7, directly in front of the eye.
        case Headgear::Curl:
            return {
                "",
                "",
                "",
                "",
                "",
                "",
                "",
                "....K...........",
            };
        // From row 6 on, only columns 9 to 13 have ink, so the cloth falls behind the face.
        case Headgear::Veil:
            return {
                "",
                "",
                "",
                ".....PPPPPP.....",
                "....PPPPPPPP....",
                "....P.....PPP...",
                ".........PPPP...",
                ".........PPPPP..",
                "..........PPPP..",
                "..........PPPP..",
            };
        case Headgear::HornHood:
            return {
                "",
                "..Q.........Q...",
                "..QQ.PPPPP.QQ...",
                "...QPPPPPPPQ....",
                "...PPPPPPPPPP...",
                "...PPPPPPPPPP...",
                "...P.....PPPP...",
                "...P......PPP...",
            };
        case Headgear::Beret:
            return {
                "",
                "",
                "",
                "......PPPPPP....",
                ".....PPPPPPPP...",
                "....PPPPPPPPP...",
            };
    }
    // None still gives a picture of twelve rows, the body's rows 0 to 11 down to the neck.
    return Picture(WIDTH, 12);
}

// Works on a canvas of the full figure, unlike the torso and head pictures: a case that draws
// pastes a small picture with its top left corner at the given column and row, which spares the
// drawings their blank margins.
Picture HeroArt::OutfitPicture(Outfit outfit) {
    Picture out(WIDTH, HEIGHT);
    switch (outfit) {
        case Outfit::None:
        // Stripes and Spots draw nothing here and give the same empty canvas as None.
        case Outfit::Stripes:
        case Outfit::Spots:
            break;
        // Four leading blanks from column 7 put the cloth at column 11, level with the rear arm,
        // and it widens towards the hem.
        case Outfit::Cape:
            out.Paste(
                {
                    ".....QQ",
                    "....QQQQ",
                    "....QQQQQ",
                    "....QQQQQ",
                    "....QQQQQQ",
                    "....QQQQQQ",
                    "....qqqqqq",
                },
                7,
                12);
            break;
        // The leftmost pixel comes on the fourth row, 9 + 3 = 12, at column 10: the wing starts at
        // shoulder height and spreads up and back from there.
        case Outfit::AngelWings:
            out.Paste(
                {
                    ".....WW",
                    "...WWWW",
                    ".WWWWWW",
                    "WWWWWW.",
                    ".WWWW..",
                    "..WW...",
                },
                10,
                9);
            break;
        case Outfit::DevilWings:
            out.Paste(
                {
                    "Q.....Q",
                    "QQ...QQ",
                    "QQQQQQQ",
                    ".QQQQQ.",
                    "..Q.Q..",
                },
                10,
                9);
            break;
        // Reads from the bottom up: the last row, 13 + 3 = 16, starts at column 11, and the tip
        // rises to column 15 on row 13.
        case Outfit::Tail:
            out.Paste(
                {
                    "....Q",
                    "...QQ",
                    "..QQ.",
                    "QQQ..",
                },
                11,
                13);
            break;
        // Lies across the legs on rows 16 to 19, with the fin at column 13 on the back side.
        case Outfit::FishTail:
            out.Paste(
                {
                    "...........Q",
                    "....PPPPPPQQ",
                    "...PPPPPPPPQ",
                    "....PPPPPP..",
                },
                2,
                16);
            break;
        // Row 15 is the waist, where Tunic has its Q belt (11 + 4); columns 5 to 10 go one past
        // that belt on each side.
        case Outfit::Belt:
            out.Paste({"YYYYYY"}, 5, 15);
            break;
        // Covers the neck on row 11 from column 4 to 11, and the end hangs down behind at columns
        // 11 to 13.
        case Outfit::Scarf:
            out.Paste(
                {
                    "QQQQQQQQ",
                    ".......QQQ",
                    "........QQ",
                },
                4,
                11);
            break;
        // Columns 2 to 4 on rows 12 to 16 hold the shield out in front, overlapping the front arm
        // at column 4.
        case Outfit::Shield:
            out.Paste(
                {
                    "QQQ",
                    "QYQ",
                    "QYQ",
                    "QQQ",
                    ".Q.",
                },
                2,
                12);
            break;
        // Starts at neck height, row 11, but at columns 11 to 13 behind the back; W and K are
        // fixed, so outfit colours don't reach it.
        case Outfit::Quiver:
            out.Paste(
                {
                    "W.W",
                    "KKK",
                    "KKK",
                    "KKK",
                    "KKK",
                },
                11,
                11);
            break;
    }
    return out;
}

Picture HeroArt::Grave() {
    // Twenty rows like the body, so both have the same height. K draws a cross: columns 7 and 8 on
    // rows 8 to 11, with arms from 6 to 9 on row 9. The ground uses n beside N, so a ColourKey for
    // this picture needs both, or Get throws.
    return {
        "................", "................", "................", "................",
        "................", "......GGGG......", ".....GGGGGG.....", "....GGGGGGGG....",
        "....GGGKKGGG....", "....GGKKKKGG....", "....GGGKKGGG....", "....GGGKKGGG....",
        "....GGGGGGGG....", "....GgGGGGgG....", "....GGGGGGGG....", "....GGGGGGGG....",
        "...gggggggggg...", "..NNNNNNNNNNNN..", "..NnNNNnNNNnNN..", "................",
    };
}

}  // namespace voxgen
