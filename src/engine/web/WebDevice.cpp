/*
 * Answers the game's device requests with the C library's clock and error stream and with calls to
 * WebPage. Relative image paths are resolved against the data folder before they are used.
 */
#include "engine/web/WebDevice.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "engine/web/WebPage.h"

namespace engine {

WebDevice::WebDevice(std::string dataPath, std::string languageOverride)
    : mDataPath(std::move(dataPath)),
      mLanguage(languageOverride.empty() ? (WebPage::PrefersJapanese() ? "ja" : "en")
                                         : std::move(languageOverride)) {}

std::string WebDevice::InDataFolder(const std::string& path) const {
    // With data path "/data", "shot.png" becomes "/data/shot.png"; absolute and empty paths come
    // back unchanged.
    return !path.empty() && path.front() != '/' ? mDataPath + "/" + path : path;
}

LocalTime WebDevice::GetLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The C library counts years from 1900 and months and days of the year from 0, so 1 February
    // 2024 arrives as 124, 1 and 31 and leaves as 2024, 2 and 32.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

void WebDevice::OpenUrl(const std::string& url) {
    WebPage::OpenUrl(url);
}

void WebDevice::Log(const std::string& line) {
    std::cerr << line << '\n';
}

std::string WebDevice::Share(const std::string& text, const std::string& url,
                             const std::string& imagePath) {
    WebPage::Share(text, url, InDataFolder(imagePath));
    return imagePath;
}

// Zero or below asks for the platform default.
void WebDevice::SetTargetFrameRate(int fps) {
    // Rates are capped at 60: 30 stays 30, while 120 and 0 both give 60.
    mTargetFrameRate = fps > 0 ? std::min(fps, 60) : 60;
}

}  // namespace engine
