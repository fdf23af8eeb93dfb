/*
 * Turns game seconds into a UTC date and time counted from a fixed start, so the machine's clock
 * and time zone play no part.
 */
#include "app/autoplay/VirtualClock.h"

#include <ctime>

namespace autoplay {

namespace {
constexpr std::time_t START = 1767225600;  // 2026-01-01 00:00:00 UTC
}  // namespace

engine::LocalTime VirtualClock::At(double gameSeconds) {
    const std::time_t now = START + static_cast<std::time_t>(gameSeconds);
    std::tm tm{};
    gmtime_r(&now, &tm);
    // tm counts years from 1900, and months and days of the year from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

}  // namespace autoplay
