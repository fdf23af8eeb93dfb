#pragma once

#include <array>
#include <string>

// The king's tips (Japanese only; the English speech has none).
class KingsHelpMaster {
public:
    static constexpr int HELP_NUM = 28;
    static const std::array<std::string, HELP_NUM> STR_ARRAY;

    static int GetHelpNum() { return HELP_NUM; }
    // Entry 0 for an index outside the array.
    static const std::string& GetHelpStr(int index);
    static const std::string& GetRandomHelpStr();
};
