#pragma once

namespace engine {
class SceneObject;
}
class CmdWindow;

// The equipment choice, the carried equipment list with its detail, ratio,
// action and sale panels, and the carried item list.
class MazeListBuilder {
public:
    static void Build(CmdWindow* window, engine::SceneObject* layer);

private:
    static void BuildEquip(CmdWindow* window, engine::SceneObject* layer);
    static void BuildEquipList(CmdWindow* window, engine::SceneObject* layer);
    static void BuildItemList(CmdWindow* window, engine::SceneObject* layer);
};
