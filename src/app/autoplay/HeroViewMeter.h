#pragma once

namespace engine {
class Engine;
}
class MazeSceneManager;

namespace autoplay {

// Counts the dungeon frames in which the hero shows: the hero's middle is in
// the picture and the view to it crosses no wall drawn solid and no monster or
// treasure drawn opaque. It looks at what the frame draws (the blocks' models
// and tints), walking the view in its own fine steps.
class HeroViewMeter {
public:
    static constexpr float STEP = 0.1f;  // scene units between looks along the view

    void Observe(engine::Engine& engine, const MazeSceneManager& maze);
    int GetFrames() const { return mFrames; }
    int GetVisibleFrames() const { return mVisibleFrames; }
    // Of every dungeon frame seen, in percent (100 with none).
    double GetVisiblePercent() const;

private:
    static bool IsHeroVisible(engine::Engine& engine, const MazeSceneManager& maze);

    int mFrames = 0;
    int mVisibleFrames = 0;
};

}  // namespace autoplay
