#pragma once

#include <string>

namespace engine {

// The page around the canvas, reached through the page script
// (js/library_web_page.js).
class WebPage {
public:
    static bool PrefersJapanese();
    static void OpenUrl(const std::string& url);
    // The browser's share sheet (with the picture where it takes files), or
    // else the clipboard.
    static void Share(const std::string& text, const std::string& url,
                      const std::string& imagePath);
    // Writes the data folder back to IndexedDB; writes asked for while one
    // runs are folded into one more.
    static void Persist();
    // Write-backs that failed since the page opened (quota, no IndexedDB).
    static int CountPersistFailures();
    // Presses of the browser's back button or gesture since the last call.
    static int TakeBackPresses();
    // A hidden text field takes the keyboard (and the phone's) while on.
    static void SetTextInput(bool enabled);
    // Committed text and the composition in progress, each handed over once.
    static std::string TakeCommittedText();
    static bool TakeComposition(std::string& text);
    // Names the running scene on the page (the browser test follows it).
    static void SetSceneName(const std::string& name);
    // True when more of the assets fetched after the start have arrived
    // since the last call.
    static bool TakeArrivals();
    // Whether a scene's assets are all here; while not, the page shows how
    // far they have come.
    static bool IsSceneReady(const std::string& scene);
    // Tells the player the game has ended.
    static void ShowEnded();
};

}  // namespace engine
