/*
 * Supplies the wording of the house ads in English or Japanese. Callers ask IsEnglish once per
 * text or card and pass the answer on, so one card never mixes languages. Message indices may run
 * past the end, because GetMessage wraps them.
 */
#include "game/services/HouseAdContent.h"

#include <array>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "game/frame/GameConst.h"

namespace {

struct Message {
    const char* mEnglish;
    const char* mJapanese;
};

// Order matters for the last entry: HouseRewardedVideo shows index count - 1 as its thank-you
// line, so new tips belong above it.
constexpr std::array<Message, 8> MESSAGES = {{
    {"Tip: hold your finger down to charge a stronger attack.",
     "ヒント：ながおしで ためこうげき。いりょくが あがる！"},
    {"Tip: a tired hero hits weakly. Eat to keep stamina up.",
     "ヒント：スタミナがへると こうげきが よわくなる。しょくじを わすれずに。"},
    {"Tip: the digits of an eigenvalue decide a piece's bonuses.",
     "ヒント：こゆうちの すうじが そうびの ちからを きめる。"},
    {"Tip: the blacksmith upgrades and stores your equipment.",
     "ヒント：かじやで そうびを きたえたり あずけたり できる。"},
    {"Tip: monsters weak to an element take double damage.",
     "ヒント：じゃくてんの ぞくせいで こうげきすると ダメージが ２ばい。"},
    {"Tip: poison ground hurts. Watch where you step.",
     "ヒント：どくの ゆかに ちゅうい。あしもとを よくみよう。"},
    {"Gorvane: voxels, sounds and music made by our own tools.",
     "ガルドモア：ボクセルも おとも きょくも じぶんたちの ツールで つくりました。"},
    {"Thank you for playing Gorvane!", "ガルドモアを あそんでくれて ありがとう！"},
}};

}  // namespace

bool HouseAdContent::IsEnglish() {
    // HasInstance is tested before Engine::Get is used. With no engine running the texts fall back
    // to English.
    if (GameConst::FORCE_ENGLISH || !engine::Engine::HasInstance()) {
        return true;
    }
    return engine::Engine::Get().GetDevice().GetSystemLanguage() != "ja";
}

int HouseAdContent::GetMessageCount() {
    return static_cast<int>(MESSAGES.size());
}

std::string HouseAdContent::GetMessage(int index, bool english) {
    const int count = GetMessageCount();
    // The second step keeps negative indices in range. With 8 messages, -1 % 8 is -1, then (-1 +
    // 8) % 8 is 7; index 9 gives 1.
    const Message& message = MESSAGES[((index % count) + count) % count];
    return english ? message.mEnglish : message.mJapanese;
}

std::string HouseAdContent::GetInterstitialTitle(bool english) {
    return english ? "ＦＲＯＭ ＴＨＥ ＧＵＩＬＤ" : "ギルドからの おしらせ";
}

std::string HouseAdContent::GetRewardTitle(bool english) {
    return english ? "ＴＨＡＮＫ ＹＯＵ" : "ありがとう";
}

std::string HouseAdContent::GetCloseLabel(bool english) {
    return english ? "ＣＬＯＳＥ" : "とじる";
}

std::string HouseAdContent::GetCountdown(int seconds, bool english) {
    const std::string n = std::to_string(seconds);
    return english ? "Back in " + n + " s" : "のこり " + n + " びょう";
}
