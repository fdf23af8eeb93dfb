#pragma once

class MazeSceneManager;

// Builds "MazeScene": the floor (MazeFloorBuilder), the interface canvas and
// the scene controller, with every reference between them wired.
class MazeSceneBuilder {
public:
    static MazeSceneManager* Build();
};
