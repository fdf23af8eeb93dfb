#pragma once

namespace engine {
class SceneObject;
}

// The front-most canvas our house ads draw on: a keep-alive root made on
// first use in the running scene world.
class HouseAdCanvas {
public:
    static constexpr int SORT_ORDER = 1000;

    // Null when no scene is running.
    static engine::SceneObject* Get();

private:
    static engine::SceneObject* mCanvas;
};
