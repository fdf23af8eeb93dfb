/*
 * Checks that a player using the arrow keys can get to the buttons a finger could press. Targets
 * gathers those buttons from the draw list, and After replays a sequence of keys from the default
 * focus. The test joins them in a breadth-first search: it extends known key paths by one arrow at
 * a time until no new button turns up, then reports the targets without a path.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "HeadlessGame.h"
#include "ScreenCases.h"
#include "app/screens/ScreenCatalogue.h"
#include "app/screens/ScreenDriver.h"
#include "engine/SceneObject.h"
#include "engine/UiButton.h"
#include "engine/UiSystem.h"

namespace {

using engine::KeyCode;
using screen_cases::Case;
using screen_cases::SHAPES;

constexpr KeyCode ARROWS[] = {KeyCode::UP, KeyCode::DOWN, KeyCode::LEFT, KeyCode::RIGHT};

class FocusReachTest : public ::testing::TestWithParam<Case>, protected HeadlessGame {
protected:
    void SetUp() override {
        // The name of a parameterised test holds the case's name, so each case gets its own
        // folder. Its slash makes the folder nested, which StartGame allows by creating parent
        // folders as well.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        StartGame("gorvane_focus_" + std::string(info->name()));
    }
    void TearDown() override { StopGame(); }

    // The buttons the keys' focus must reach: navigable, pressable, what a
    // finger on their middle would press, and without a key of their own.
    std::set<const engine::UiButton*> Targets(std::set<KeyCode>& shortcuts) const {
        std::set<const engine::UiButton*> targets;
        engine::UiSystem& ui = mEngine->GetUi();
        for (const engine::UiDrawItem& item : ui.GetDrawList()) {
            const engine::SceneObject* object = item.mObject;
            // A draw item may have no object or an object without a button; both end as a null
            // button and are skipped.
            auto* button = object == nullptr ? nullptr : object->GetComponent<engine::UiButton>();
            if (button == nullptr || !button->mInteractable) {
                continue;
            }
            const engine::Vec2 middle =
                item.mToScreen.Apply({(item.mRect.mMin.x + item.mRect.mMax.x) / 2.0f,
                                      (item.mRect.mMin.y + item.mRect.mMax.y) / 2.0f});
            // A button whose middle is covered, or belongs to something else, is no target: a tap
            // there would not press it.
            if (ui.PressableAt(middle) != object) {
                continue;
            }
            if (button->mShortcut != KeyCode::UNKNOWN) {
                // Handed back to the caller as well, because an arrow used as a shortcut must be
                // left out of the search.
                shortcuts.insert(button->mShortcut);  // its own key reaches it
            } else if (button->mNavigable) {
                targets.insert(button);
            }
        }
        return targets;
    }
    // The focus after the keys from the screen's first focus.
    const engine::UiButton* After(const std::vector<KeyCode>& keys) {
        engine::UiSystem& ui = mEngine->GetUi();
        // Starting over each time makes the result depend on the keys alone, so the search never
        // has to undo a move.
        ui.FocusDefault();
        for (KeyCode key : keys) {
            ui.NavigateKey(key);
        }
        return ui.GetFocusedButton();
    }
};

TEST_P(FocusReachTest, EveryButtonIsReachedByTheArrows) {
    const auto& [stateIndex, english, shape] = GetParam();
    const screens::ScreenState& state = screens::ScreenCatalogue::All()[stateIndex];
    mPlatform->SetScreenSize(SHAPES[shape].mPixels);
    screens::ScreenDriver driver(*mEngine);
    driver.Reset(english);
    state.mEnter(driver);
    std::set<KeyCode> shortcuts;
    const std::set<const engine::UiButton*> targets = Targets(shortcuts);
    std::map<const engine::UiButton*, std::vector<KeyCode>> paths;
    std::vector<const engine::UiButton*> queue;
    // On a screen without a default focus the search stays empty, and any target there is reported
    // as missing.
    if (const engine::UiButton* first = After({})) {
        paths[first] = {};
        queue.push_back(first);
    }
    // Walks by index because the loop appends to the queue, which would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (KeyCode key : ARROWS) {
            if (shortcuts.count(key) > 0) {
                continue;  // it presses a button here; the focus does not move by it
            }
            // A copy, so that each arrow extends the same known path. From a button reached by
            // RIGHT, trying DOWN replays RIGHT, DOWN from the start.
            std::vector<KeyCode> path = paths[queue[i]];
            path.push_back(key);
            const engine::UiButton* to = After(path);
            // The first path to a button is kept and is a shortest one; skipping known buttons is
            // also what ends the search when focus moves in circles.
            if (to != nullptr && paths.count(to) == 0) {
                paths[to] = path;
                queue.push_back(to);
            }
        }
    }
    std::string missing;
    // The comparison runs one way: focus may land on buttons outside the targets without failing
    // the test.
    for (const engine::UiButton* target : targets) {
        if (paths.count(target) == 0) {
            missing += " " + target->GetSceneObject()->GetName();
        }
    }
    EXPECT_TRUE(missing.empty()) << state.mName << ": not reached by the arrows:" << missing;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FocusReachTest, ::testing::ValuesIn(screen_cases::AllCases()),
                         screen_cases::CaseName);

}  // namespace
