#pragma once

#include <string>

// The texts our offline house ads show: tips for the dive and the credits.
class HouseAdContent {
public:
    // True unless the device is set to Japanese.
    static bool IsEnglish();
    static int GetMessageCount();
    // The message at `index` (taken modulo the count).
    static std::string GetMessage(int index, bool english);
    static std::string GetInterstitialTitle(bool english);
    static std::string GetRewardTitle(bool english);
    static std::string GetCloseLabel(bool english);
    static std::string GetCountdown(int seconds, bool english);
};
