#pragma once

#include "engine/Device.h"

namespace engine {

// Another device's services with a clock that only moves between frames, so
// a replay can tell the game the same time a recording saw.
class FrameClockDevice : public Device {
public:
    explicit FrameClockDevice(Device& inner) : mInner(inner) {}

    void SetTime(const LocalTime& time) { mTime = time; }

    std::string GetSystemLanguage() override { return mInner.GetSystemLanguage(); }
    std::string GetDataPath() override { return mInner.GetDataPath(); }
    LocalTime GetLocalTime() override { return mTime; }
    void OpenUrl(const std::string& url) override { mInner.OpenUrl(url); }
    void CaptureScreen(const std::string& path) override { mInner.CaptureScreen(path); }
    void Log(const std::string& line) override { mInner.Log(line); }
    void Quit() override { mInner.Quit(); }
    std::string Share(const std::string& text, const std::string& url,
                      const std::string& imagePath) override {
        return mInner.Share(text, url, imagePath);
    }
    void SetTargetFrameRate(int fps) override { mInner.SetTargetFrameRate(fps); }

private:
    Device& mInner;
    LocalTime mTime;
};

}  // namespace engine
