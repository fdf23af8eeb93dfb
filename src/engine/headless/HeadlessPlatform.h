/*
 * Stands in for a windowed platform by joining an event queue, a fixed frame step and in-memory
 * settings to a recording audio device, a headless device and a file system. A test pushes events,
 * the engine collects them through PollEvents, and the test then reads the results back through
 * the concrete getters.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/headless/HeadlessDevice.h"
#include "engine/headless/RecordingAudioDevice.h"
#include "engine/posix/PosixFileSystem.h"

namespace engine {

struct RenderFrame;

// No window: a virtual clock with a fixed step, a virtual screen, recorded
// audio, and events that tests, bots and benchmarks inject.
class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(std::string dataPath, std::string language = "en",
                     float frameStep = 1.0f / 60.0f);

    void PollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 GetScreenSize() override { return mScreenSize; }
    void Render(const RenderFrame&) override {}
    bool DrawsFrames() const override { return false; }
    // The step does not depend on real time: at the default 1/60, sixty frames make one second of
    // game time however fast they run.
    float NextFrameDelta() override { return mFrameStep; }
    void SetTextInput(bool enabled) override { mTextInput = enabled; }
    void SetTextInputArea(const Rect2& area) override { mTextInputArea = area; }
    AudioDevice& GetAudio() override { return mAudio; }
    Device& GetDevice() override { return mDevice; }
    FileSystem& GetFiles() override { return *mFiles; }

    void SetScreenSize(Vec2 size) { mScreenSize = size; }
    void SetFrameStep(float seconds) { mFrameStep = seconds; }
    float GetFrameStep() const { return mFrameStep; }
    // Replaces the real file system (tests that make file steps fail).
    void SetFileSystem(FileSystem* files) { mFiles = files != nullptr ? files : &mPosixFiles; }

    // Events delivered at the next frame.
    void Push(PlatformEvent event) { mQueue.push_back(std::move(event)); }
    void PushPointerDown(Vec2 p);
    void PushPointerMove(Vec2 p);
    void PushPointerUp(Vec2 p);
    void PushKey(KeyCode key, bool down);
    void PushText(const std::string& utf8);
    void PushPause(bool paused);
    void PushQuit();

    // The same objects that GetAudio and GetDevice return, but with their concrete types, so that
    // the recorded calls can be read.
    RecordingAudioDevice& GetRecordingAudio() { return mAudio; }
    HeadlessDevice& GetHeadlessDevice() { return mDevice; }
    bool IsTextInputOn() const { return mTextInput; }
    const Rect2& GetTextInputArea() const { return mTextInputArea; }

private:
    std::deque<PlatformEvent> mQueue;
    Vec2 mScreenSize{720.0f, 1280.0f};
    float mFrameStep;
    bool mTextInput = false;
    Rect2 mTextInputArea;
    RecordingAudioDevice mAudio;
    HeadlessDevice mDevice;
    PosixFileSystem mPosixFiles;
    // Points at the member above until SetFileSystem replaces it, and again after
    // SetFileSystem(nullptr), so it is never null. A replacement is not owned and must stay alive
    // while it is set.
    FileSystem* mFiles = &mPosixFiles;
};

}  // namespace engine
