#pragma once

#include <string>

namespace engine {

struct LocalTime {
    int mYear = 2000;
    int mMonth = 1;
    int mDay = 1;
    int mDayOfYear = 1;  // 1..366
    int mHour = 0;
    int mMinute = 0;
    int mSecond = 0;

    bool operator==(const LocalTime&) const = default;
};

// Services of the device the game runs on.
class Device {
public:
    virtual ~Device() = default;
    // "en", "ja", ... from the system's preferred language.
    virtual std::string GetSystemLanguage() = 0;
    // The application's private writable folder, without a trailing slash.
    virtual std::string GetDataPath() = 0;
    virtual LocalTime GetLocalTime() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Writes the next drawn frame to a PNG file (asynchronously: the file
    // appears after the frame is drawn).
    virtual void CaptureScreen(const std::string& path) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void Quit() = 0;
    // Hands a text, a link and a picture to the platform's share sheet; on a
    // desktop the text and link go to the clipboard. Returns what the player
    // is told.
    virtual std::string Share(const std::string& text, const std::string& url,
                              const std::string& imagePath) = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
};

}  // namespace engine
