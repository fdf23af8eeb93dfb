#pragma once

#include "game/frame/SceneNames.h"
#include "game/ids/MonsterId.h"
#include "game/scene/BaseSceneManager.h"

class Monster;

// The monster viewer: shows every monster kind in turn, both figure frames
// each, for a developer to look over the models.
class TestSceneManager : public BaseSceneManager {
public:
    static constexpr float MONSTER_CHECK_INTERVAL = 0.1f;
    static constexpr const char* SCENE_NAME = SceneNames::TEST;

    Monster* MONSTER = nullptr;

    // Builds the viewer scene: a camera, the monster and this controller.
    static void BuildScene();

    float GetMonsterCheckCount() const { return mMonsterCheckCount; }
    MonsterId::ID GetMonsterId() const { return mMonsterId; }

protected:
    void SubStart() override;
    void SubUpdate(float deltaTime) override;

private:
    float mMonsterCheckCount = 0.0f;
    MonsterId::ID mMonsterId = MonsterId::ID::ZERO;
};
