#pragma once

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine
class CmdPlayerData;
class DamagePrinter;
class HudPanel;
class LifeBar;

// The dungeon's heads-up display: status panel, floor banner and tutorial
// box, the meters and numbers over the actors, the fade screen and the
// screenshot labels.
class MazeHudBuilder {
public:
    static constexpr int DAMAGE_TEXT_NUM = 12;

    struct Parts {
        HudPanel* mHudPanel = nullptr;
        CmdPlayerData* mPlayerData = nullptr;
        DamagePrinter* mDamagePrinter = nullptr;
        engine::UiImage* mBlackScreen = nullptr;
        engine::UiText* mPlayTime = nullptr;
        engine::UiText* mShareNotice = nullptr;
    };

    // The actor layer goes under the windows; the status panel and banner over it.
    static void BuildActorLayer(engine::SceneObject* canvas, Parts& parts);
    static void BuildStatusLayer(engine::SceneObject* canvas, Parts& parts);
    // The fade screen and the labels only a screenshot or a share shows.
    static void BuildFrontLayer(engine::SceneObject* canvas, Parts& parts);
    static LifeBar* CreateLifeBar(const char* name, engine::SceneObject* parent, float x, float y,
                                  float width, float height, int colorIndex);

private:
    static void BuildHitNotice(engine::SceneObject* hudObject, HudPanel* hud);
};
