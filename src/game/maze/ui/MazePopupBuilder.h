#pragma once

namespace engine {
class SceneObject;
}
class PopupWindow;

// The popup switchboard with its backdrop, the result popup and the menu and
// developer popups.
class MazePopupBuilder {
public:
    static PopupWindow* Build(engine::SceneObject* canvas);

private:
    static void BuildDeathMenu(PopupWindow* window, engine::SceneObject* layer);
    static void BuildMenuAndDebug(PopupWindow* window, engine::SceneObject* layer);
};
