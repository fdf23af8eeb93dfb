/*
 * Turns the command line into an Options value, or into one error text. Parse walks the arguments
 * once; options with a value fetch it through a local helper that moves the index on, and numbers
 * go through ParseLong. Each value is checked as it is read, while the clash between --replay and
 * other options is checked after the loop. Nothing is carried out here: --help and --version only
 * set flags for the caller.
 */
#include "app/Options.h"

#include <charconv>

#include "app/autoplay/DungeonOrder.h"

namespace {
// Accepts the text only if all of it is one number. "12x" fails because parsing stops before the
// x, "" fails for lack of digits, and a number too large for long fails with an error code. A
// leading space or plus sign is refused, but a minus sign is accepted, so callers that need a
// count test for negatives themselves.
bool ParseLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// The pieces are joined into one string literal, so the pointer stays valid for the whole run and
// nobody frees it. A new option needs a line here as well as a branch in Parse.
const char* Options::Usage() {
    return "usage: gorvane [options]\n"
           "  --headless          run without a window\n"
           "  --frames N          stop after N frames\n"
           "  --scene NAME        start in this scene\n"
           "  --data-dir DIR      keep saves in DIR\n"
           "  --lang en|ja        language of the texts\n"
           "  --seed N            seed the random stream\n"
           "  --screenshot FILE   write the last frame to a PNG\n"
           "  --autoplay          let the bot play (until its goal is met)\n"
           "  --goal plain|all    autoplay: clear the tutorial and the plain (the default),\n"
           "                      or every dungeon and the endless dungeon's first boss\n"
           "  --dives N           autoplay: stop after N dives\n"
           "  --floors N          autoplay: stop after N floors walked down\n"
           "  --dive-floors N     autoplay: give each dive up after walking down N of\n"
           "                      its floors\n"
           "  --minutes M         autoplay: stop after M game minutes\n"
           "  --report FILE       autoplay: write the JSON report to FILE\n"
           "  --strong-hero       autoplay: start from a new save with level 400 gear and\n"
           "                      50,000 HP (every dungeon quickly)\n"
           "  --dungeon NAME      with --strong-hero: the dungeons before NAME (tutorial,\n"
           "                      plain, forest, cave, waterway, temple, volcano,\n"
           "                      lucifer_palace) count as cleared, so the bot dives NAME\n"
           "  --measure-startup   print the time to the first title frame and exit\n"
           "  --measure-exit      print the first title frame's time, then when the\n"
           "                      window's close arrives\n"
           "  --record FILE       write a replay of this run (seed, saves, every input)\n"
           "  --replay FILE       play a replay back (its saves go to a fresh folder\n"
           "                      or to an empty --data-dir)\n"
           "  --frame-times       print the spread of the frame times at the end\n"
           "  --assets DIR        read assets from DIR first\n"
           "  --dump-save FILE    print a save file as JSON and exit\n"
           "  --contact-sheet DIR OUT.png\n"
           "                      draw every model of a resource folder and exit\n"
           "  --version           print the version and the commit and exit\n"
           "  --screens OUT.png   draw every screen state, both languages, phone and\n"
           "                      tablet shapes, on one sheet and exit\n"
           "  --screens-only TEXT --screens: only the states whose name holds TEXT\n";
}

// When an option is repeated the later value wins, as each branch overwrites its field. A failure
// drops the whole half-filled result, so branches may write into `o` before they check the value.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and steps `i` past it, so the loop does not read the
        // value as an option. It is taken as it stands, even with leading dashes, which is what
        // lets "--seed -5" through. At the end of the list it sets `error` and leaves `out` alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.mHeadless = true;
        } else if (a == "--autoplay") {
            o.mAutoplay = true;
        } else if (a == "--frame-times") {
            o.mFrameTimes = true;
        } else if (a == "--strong-hero") {
            o.mStrongHero = true;
        } else if (a == "--measure-startup") {
            o.mMeasureStartup = true;
        } else if (a == "--measure-exit") {
            o.mMeasureExit = true;
        } else if (a == "--help" || a == "-h") {
            o.mHelp = true;
        } else if (a == "--version") {
            o.mVersion = true;
        } else if (a == "--frames") {
            // The tests run left to right, so ParseLong sees `v` only once it is filled. A missing
            // value, a malformed number and a negative one all end in the same message, which
            // replaces the one from `value`.
            if (!value(v) || !ParseLong(v, o.mFrames) || o.mFrames < 0) {
                error = "--frames needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--dives") {
            // 0 is accepted and equals the field's default, so "--dives 0" reads the same as
            // leaving the option out. The same holds for --floors and --dive-floors.
            if (!value(v) || !ParseLong(v, o.mDives) || o.mDives < 0) {
                error = "--dives needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--floors") {
            if (!value(v) || !ParseLong(v, o.mFloors) || o.mFloors < 0) {
                error = "--floors needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--dive-floors") {
            if (!value(v) || !ParseLong(v, o.mDiveFloors) || o.mDiveFloors < 0) {
                error = "--dive-floors needs a whole number";
                return std::nullopt;
            }
        } else if (a == "--dungeon") {
            // The name is looked up here so that a misspelt dungeon stops the program before a run
            // begins. Parse does not ask for --strong-hero alongside it.
            if (!value(o.mDungeon) || !autoplay::DungeonOrder::Find(o.mDungeon)) {
                error = "--dungeon takes a dungeon's name, from tutorial to lucifer_palace";
                return std::nullopt;
            }
        } else if (a == "--minutes") {
            long minutes = 0;
            // Only whole minutes pass although the field is a double: "1.5" fails because parsing
            // stops at the point.
            if (!value(v) || !ParseLong(v, minutes) || minutes < 0) {
                error = "--minutes needs a whole number";
                return std::nullopt;
            }
            o.mMinutes = static_cast<double>(minutes);
        } else if (a == "--goal") {
            // An empty mGoal can only mean that the option was not given, since "" is refused
            // here.
            if (!value(o.mGoal) || (o.mGoal != "plain" && o.mGoal != "all")) {
                error = "--goal takes plain or all";
                return std::nullopt;
            }
        } else if (a == "--report") {
            // Any text will do as a file name, so the message from `value` is kept as it is. The
            // other options that take free text work the same way.
            if (!value(o.mReport)) {
                return std::nullopt;
            }
        } else if (a == "--seed") {
            long seed = 0;
            // Unlike the counts, a seed may be negative. The field is optional so that a given
            // seed of 0 can be told from no seed.
            if (!value(v) || !ParseLong(v, seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            o.mSeed = static_cast<int>(seed);
        } else if (a == "--lang") {
            if (!value(o.mLanguage) || (o.mLanguage != "en" && o.mLanguage != "ja")) {
                error = "--lang takes en or ja";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.mScene)) {
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.mDataDir)) {
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.mScreenshot)) {
                return std::nullopt;
            }
        } else if (a == "--record") {
            if (!value(o.mRecord)) {
                return std::nullopt;
            }
        } else if (a == "--replay") {
            if (!value(o.mReplay)) {
                return std::nullopt;
            }
        } else if (a == "--dump-save") {
            if (!value(o.mDumpSave)) {
                return std::nullopt;
            }
        } else if (a == "--contact-sheet") {
            // Two values are taken, folder first; the order of the calls decides which is which.
            // With the option at index 0, they come from 1 and 2, and the loop goes on at 3. The
            // shared message covers either one missing.
            if (!value(o.mContactSheetFolder) || !value(o.mContactSheetOut)) {
                error = "--contact-sheet needs a folder and a PNG file";
                return std::nullopt;
            }
        } else if (a == "--screens") {
            if (!value(o.mScreensOut)) {
                return std::nullopt;
            }
        } else if (a == "--screens-only") {
            if (!value(o.mScreensOnly)) {
                return std::nullopt;
            }
        } else if (a == "--assets") {
            if (!value(o.mAssetDir)) {
                return std::nullopt;
            }
        } else {
            // Arguments without dashes end here too, as the program takes no positional ones.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // A replay brings these settings in its own header, so giving them as well would be ambiguous.
    // The check waits until all arguments are read, so the order of the options does not matter.
    // mSeed is tested for presence, not value, so "--seed 0" clashes too. --data-dir is not in the
    // list, because it says where the replay's saves go.
    if (!o.mReplay.empty() && (o.mAutoplay || !o.mRecord.empty() || o.mSeed || !o.mScene.empty() ||
                               !o.mLanguage.empty())) {
        error = "--replay takes its seed, scene, language and inputs from the replay";
        return std::nullopt;
    }
    return o;
}
