#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Affine2.h"
#include "engine/Math.h"
#include "engine/PlatformEvent.h"

namespace engine {

class AudioDevice;
class Device;
class Engine;
class FileSystem;
struct RenderFrame;

// What a backend gives the engine: events, a screen, frame pacing, audio,
// device services and files.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    virtual Vec2 GetScreenSize() = 0;  // pixels
    virtual void Render(const RenderFrame& frame) = 0;
    // False for a backend that throws frames away: the engine builds none.
    virtual bool DrawsFrames() const { return true; }
    // Waits for the next frame and returns the seconds it stands for.
    virtual float NextFrameDelta() = 0;
    virtual void SetTextInput(bool enabled) = 0;
    // Where the field being typed into sits, in screen pixels (y down), so an
    // input method can put its candidate list beside it.
    virtual void SetTextInputArea(const Rect2& area) { (void)area; }
    // False while the backend is still fetching what the scene needs; the
    // scene before runs on until it is.
    virtual bool IsSceneReady(const std::string& scene) {
        (void)scene;
        return true;
    }
    virtual AudioDevice& GetAudio() = 0;
    virtual Device& GetDevice() = 0;
    virtual FileSystem& GetFiles() = 0;
    // Runs the engine's frames until it quits (or `maxFrames` when above 0).
    // A browser hands the frames to the page instead and never returns.
    virtual void RunMainLoop(Engine& engine, int64_t maxFrames);
};

}  // namespace engine
