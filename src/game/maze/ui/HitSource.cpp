#include "game/maze/ui/HitSource.h"

#include <array>

#include "game/ui/StringConverter.h"

namespace {

// Indexed by SIDE: an arrow before the name, or after it for the right.
constexpr std::array<const char*, 4> ARROW_BEFORE = {"", "◀ ", "", "▼ "};
constexpr std::array<const char*, 4> ARROW_AFTER = {"", "", " ▶", ""};

}  // namespace

std::string HitSource::Describe(bool eng) const {
    const auto side = static_cast<size_t>(mSide);
    return std::string(ARROW_BEFORE[side]) + StringConverter::Ascii2FullwidthStr(GetName(eng)) +
           "　－" + StringConverter::Num2FullwidthStr(mDamage, true, 0, "") + ARROW_AFTER[side];
}
