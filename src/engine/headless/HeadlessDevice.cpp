/*
 * Answers the clock from the machine or from a fixed time, and turns log lines and share requests
 * into lists kept in memory. Once SetFixedTime has run, GetLocalTime keeps returning that time, as
 * nothing in the class clears the flag.
 */
#include "engine/headless/HeadlessDevice.h"

#include <ctime>
#include <iostream>

namespace engine {

HeadlessDevice::HeadlessDevice(std::string dataPath, std::string language)
    : mDataPath(std::move(dataPath)), mLanguage(std::move(language)) {}

LocalTime HeadlessDevice::GetLocalTime() {
    if (mFixedTimeSet) {
        return mFixedTime;
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months and days of the year from 0, so 124, 0 and 0 become
    // 2024, 1 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

void HeadlessDevice::SetFixedTime(const LocalTime& time) {
    mFixedTime = time;
    mFixedTimeSet = true;
}

void HeadlessDevice::Log(const std::string& line) {
    // Dropping the oldest line before adding keeps the log from ever passing MAX_LOG_LINES.
    if (mLog.size() >= MAX_LOG_LINES) {
        mLog.pop_front();
    }
    mLog.push_back(line);
    if (mEchoLog) {
        std::cerr << line << '\n';
    }
}

std::string HeadlessDevice::Share(const std::string& text, const std::string& url,
                                  const std::string& imagePath) {
    mShares.push_back(text + "\n" + url + "\n" + imagePath);
    return imagePath;
}

}  // namespace engine
