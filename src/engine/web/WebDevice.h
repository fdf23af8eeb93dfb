#pragma once

#include <string>
#include <utility>

#include "engine/Device.h"

namespace engine {

// Device services of a browser page.
class WebDevice : public Device {
public:
    WebDevice(std::string dataPath, std::string languageOverride);

    std::string GetSystemLanguage() override { return mLanguage; }
    std::string GetDataPath() override { return mDataPath; }
    LocalTime GetLocalTime() override;
    // In a new tab, so the game keeps its state.
    void OpenUrl(const std::string& url) override;
    // A bare name lands in the data folder.
    void CaptureScreen(const std::string& path) override { mCapturePath = InDataFolder(path); }
    void Log(const std::string& line) override;
    // A page cannot close itself; the game stops and the page says so.
    void Quit() override { mQuitFlg = true; }
    // The browser's share sheet where there is one, else the clipboard.
    std::string Share(const std::string& text, const std::string& url,
                      const std::string& imagePath) override;
    void SetTargetFrameRate(int fps) override;

    int GetTargetFrameRate() const { return mTargetFrameRate; }
    // True once after the game asked to quit.
    bool TakeQuit() { return std::exchange(mQuitFlg, false); }
    std::string TakeCapturePath() { return std::move(mCapturePath); }

private:
    std::string InDataFolder(const std::string& path) const;

    std::string mDataPath;
    std::string mLanguage;
    std::string mCapturePath;
    int mTargetFrameRate = 60;
    bool mQuitFlg = false;
};

}  // namespace engine
