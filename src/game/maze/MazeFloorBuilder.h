#pragma once

namespace engine {
class SceneObject;
}
class RoomManager;

// Builds the floor half of the dungeon scene under one root: block pool and
// template, wall ring, camera rig, hero with its two effects and marker,
// monster and trap pools, and the floor controller with every floor
// reference wired. The dungeon scene adds the interface and wires it in
// (the controller's display references stay null until then).
class MazeFloorBuilder {
public:
    static RoomManager* Build(engine::SceneObject* parent);
};
