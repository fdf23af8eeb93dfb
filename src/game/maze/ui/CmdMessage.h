#pragma once

#include <cstdint>
#include <string>

#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "game/maze/ui/CmdBase.h"

// A two-line message board that closes by itself after a while or on a tap.
class CmdMessage : public CmdBase {
public:
    enum class TYPE : int32_t { FREE = 0, STAMINA_ZERO = 1 };

    static constexpr float PRING_TIME = 8.0f;

    TYPE MSG_TYPE = TYPE::FREE;
    bool WARNING_FLG = false;
    std::string MESSAGE1;
    std::string MESSAGE2;
    engine::UiImage* IMG_BOARD = nullptr;
    engine::UiText* TEXT_MSG1 = nullptr;
    engine::UiText* TEXT_MSG2 = nullptr;

    void Update(float deltaTime) override;
    void TapMessagePanel();
    float GetPrintTime() const { return mPrintTime; }

protected:
    void SubOpenProcess() override;

private:
    float mPrintTime = 0.0f;
};
