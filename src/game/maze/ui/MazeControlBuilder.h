#pragma once

namespace engine {
class SceneObject;
}
class ControllPanel;

// The dungeon's touch controls: the full-screen swipe surface, the three hand
// layouts with their turn and down buttons, and the down button's flash.
class MazeControlBuilder {
public:
    static ControllPanel* Build(engine::SceneObject* canvas);

private:
    static engine::SceneObject* BuildCenterItems(ControllPanel* panel,
                                                 engine::SceneObject* buttonPanel);
    static engine::SceneObject* BuildFanItems(ControllPanel* panel,
                                              engine::SceneObject* buttonPanel, bool leftHand);
    static void AddTouchArea(ControllPanel* panel, engine::SceneObject* area, int kind,
                             const char* mark);
};
