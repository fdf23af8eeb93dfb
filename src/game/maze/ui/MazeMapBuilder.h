#pragma once

namespace engine {
class SceneObject;
}
class CmdWindow;

// The map window: the floor's name, a grid of cells with their marks, a
// legend and a close button, standing over the view above the menu bar.
class MazeMapBuilder {
public:
    static void Build(CmdWindow* window, engine::SceneObject* layer);
};
