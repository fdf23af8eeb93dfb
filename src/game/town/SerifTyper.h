#pragma once

#include <string>
#include <vector>

namespace engine {
class UiText;
}

// A character's speech typed into a text widget page by page: one character
// every SERIF_INTERVAL seconds, longer pauses after line breaks, a voice blip
// on every other character; a tap finishes the page, the next tap turns it.
class SerifTyper {
public:
    static constexpr float SERIF_INTERVAL = 0.05f;
    static constexpr int RETURN_WAIT_STEPS = 5;
    static constexpr int VOICE_INTERVAL = 2;

    engine::UiText* mTarget = nullptr;

    // Empties the pages and the shown text.
    void Clear();
    void AddSerif(const std::string& page);
    // Replaces the speech by one page and starts typing it.
    void SetSerif(const std::string& page);
    void StartTyping() { mSerifWaitCount = SERIF_INTERVAL; }
    void Tap() { mTapSerifFlg = true; }
    // One frame; true while a page is being typed (the speaker is talking).
    bool UpdateSerif(float deltaTime);

    const std::vector<std::string>& GetSerifList() const { return mSerifList; }

private:
    void TypeNextCharacter();
    void Show();

    std::vector<std::string> mSerifList;
    std::string mShown;
    float mSerifWaitCount = 0.0f;
    bool mTapSerifFlg = false;
    int mVoiceCount = 0;
    int mReturnCount = 0;
};
