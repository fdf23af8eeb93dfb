/*
 * Settles the language and data folder once in the constructor, where a non-empty override
 * replaces what SDL reports, and then serves the engine's requests. Some of these are only
 * recorded or queued: the frame loop collects the capture path and reads the frame rate, and the
 * quit travels through SDL's event queue.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ctime>
#include <iostream>

namespace engine {

namespace {

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // An empty list begins with a null language, so both tests are needed; the text is copied
    // before the list is freed.
    std::string language =
        locales != nullptr && locales[0].language != nullptr ? locales[0].language : "";
    SDL_free(locales);
    return language;
}

std::string PrivateFolder() {
    char* pref = SDL_GetPrefPath("", "gorvane");
    std::string path = pref != nullptr ? pref : "./gorvane-data/";
    SDL_free(pref);
    // CaptureScreen adds its own slash, so "./gorvane-data/" becomes "./gorvane-data"; a lone "/"
    // stays.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

SdlDevice::SdlDevice(std::string dataDirOverride, std::string languageOverride)
    : mDataPath(dataDirOverride.empty() ? PrivateFolder() : std::move(dataDirOverride)),
      mLanguage(languageOverride.empty() ? LanguageOf(PreferredLanguage())
                                         : std::move(languageOverride)) {}

std::string SdlDevice::LanguageOf(const std::string& locale) {
    std::string code = locale.substr(0, 2);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // "JA-JP" passes by its '-' at index 2, while "jav" fails on its third letter.
    const bool japanese =
        code == "ja" && (locale.size() == 2 || locale[2] == '_' || locale[2] == '-');
    return japanese ? "ja" : "en";
}

LocalTime SdlDevice::GetLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // Months and days of the year count from 0 in tm: 1 February has tm_mon 1 and tm_yday 31,
    // returned as 2 and 32.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log("open url failed : " + std::string(SDL_GetError()));
    }
}

void SdlDevice::CaptureScreen(const std::string& path) {
    // An empty path stays empty, which Render takes as no capture.
    mCapturePath = !path.empty() && path.front() != '/' ? mDataPath + "/" + path : path;
}

void SdlDevice::Log(const std::string& line) {
    std::cerr << line << '\n';
}

void SdlDevice::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

std::string SdlDevice::Share(const std::string& text, const std::string& url,
                             const std::string& imagePath) {
    const std::string clip = url.empty() ? text : text + " " + url;
    if (SDL_SetClipboardText(clip.c_str()) != 0) {
        Log("share to clipboard failed : " + std::string(SDL_GetError()));
    }
    return imagePath;
}

// Zero or below asks for the platform default.
void SdlDevice::SetTargetFrameRate(int fps) {
    // 0 gives 60, 30 stays 30 and 500 is cut to 240.
    mTargetFrameRate = fps > 0 ? std::min(fps, 240) : 60;
}

}  // namespace engine
