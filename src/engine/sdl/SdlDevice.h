#pragma once

#include <string>

#include "engine/Device.h"

namespace engine {

// Device services of a desktop SDL build.
class SdlDevice : public Device {
public:
    SdlDevice(std::string dataDirOverride, std::string languageOverride);

    std::string GetSystemLanguage() override { return mLanguage; }
    std::string GetDataPath() override { return mDataPath; }
    LocalTime GetLocalTime() override;
    void OpenUrl(const std::string& url) override;
    // A bare file name lands in the private data folder, as on a phone.
    void CaptureScreen(const std::string& path) override;
    void Log(const std::string& line) override;
    void Quit() override;
    // The text and link go to the clipboard; the picture stays where it is.
    std::string Share(const std::string& text, const std::string& url,
                      const std::string& imagePath) override;
    void SetTargetFrameRate(int fps) override;

    int GetTargetFrameRate() const { return mTargetFrameRate; }
    // The capture asked for since the last frame, handed over once.
    std::string TakeCapturePath() { return std::move(mCapturePath); }

    // "ja" for a Japanese locale code ("ja", "ja_JP", ...), else "en".
    static std::string LanguageOf(const std::string& locale);

private:
    std::string mDataPath;
    std::string mLanguage;
    std::string mCapturePath;
    int mTargetFrameRate = 60;
};

}  // namespace engine
