#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Device.h"

namespace engine {

// Device services without a device: a given data folder and language, a
// clock that can be set, and every request remembered (of the log, the
// latest MAX_LOG_LINES: a bot plays for hours on it).
class HeadlessDevice : public Device {
public:
    static constexpr size_t MAX_LOG_LINES = 4096;

    HeadlessDevice(std::string dataPath, std::string language);

    std::string GetSystemLanguage() override { return mLanguage; }
    std::string GetDataPath() override { return mDataPath; }
    LocalTime GetLocalTime() override;
    void OpenUrl(const std::string& url) override { mOpenedUrls.push_back(url); }
    void CaptureScreen(const std::string& path) override { mCaptures.push_back(path); }
    void Log(const std::string& line) override;
    void Quit() override { mQuitRequested = true; }
    std::string Share(const std::string& text, const std::string& url,
                      const std::string& imagePath) override;
    void SetTargetFrameRate(int fps) override { mTargetFrameRate = fps; }

    void SetLanguage(std::string language) { mLanguage = std::move(language); }
    void SetEchoLog(bool echo) { mEchoLog = echo; }
    // A fixed clock for repeatable runs; unset means the machine's clock.
    void SetFixedTime(const LocalTime& time);

    const std::deque<std::string>& GetLog() const { return mLog; }
    const std::vector<std::string>& GetOpenedUrls() const { return mOpenedUrls; }
    const std::vector<std::string>& GetCaptures() const { return mCaptures; }
    const std::vector<std::string>& GetShares() const { return mShares; }
    bool IsQuitRequested() const { return mQuitRequested; }
    void ClearLog() { mLog.clear(); }

private:
    std::string mDataPath;
    std::string mLanguage;
    std::deque<std::string> mLog;
    std::vector<std::string> mOpenedUrls;
    std::vector<std::string> mCaptures;
    std::vector<std::string> mShares;
    bool mQuitRequested = false;
    bool mEchoLog = false;
    bool mFixedTimeSet = false;
    LocalTime mFixedTime;
    int mTargetFrameRate = 60;
};

}  // namespace engine
