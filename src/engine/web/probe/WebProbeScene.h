#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/UiPointerEvent.h"

namespace engine {

class AudioSource;
class SceneManager;
class SceneObject;
class UiText;

// A small scene that exercises the browser backend end to end: a voxel model
// drawn by WebGL2, taps (a sound, and a count kept in the data folder) and
// swipes (turning the model) through the one pointer, arrow keys, the back
// gesture, typing into a text field, a screen capture, looping music and the
// pause when the page is hidden. What it saw is shown on screen and in the
// page title for the browser test.
class WebProbeScene : public Behaviour {
public:
    ENGINE_CLONEABLE(WebProbeScene)

    static constexpr const char* NAME = "WebProbeScene";
    static constexpr const char* SAVE_FILE = "/probe.bytes";
    static constexpr const char* CAPTURE_FILE = "probe.png";  // F12, into the data folder
    static void Register(SceneManager& scenes);

    SceneObject* MODEL = nullptr;
    UiText* TXT_STATUS = nullptr;
    AudioSource* SE_TAP = nullptr;
    AudioSource* BGM = nullptr;

    void Start() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool paused) override;

    void PointerDown(const UiPointerEvent& e);
    void PointerUp(const UiPointerEvent& e);

private:
    static void Build();
    void Turn(int quarters);
    void SaveTaps();
    void LoadTaps();
    void ShowStatus();

    Vec2 mDownPosition;
    int mTaps = 0;
    int mSavedTaps = 0;
    int mLoadedTaps = 0;
    int mSwipes = 0;
    int mKeys = 0;
    int mBackPresses = 0;
    int mPauses = 0;
    int mFacing = 0;  // quarter turns
    bool mSaveFailedFlg = false;
    std::string mName;  // typed into the name field
    std::string mShown;
};

}  // namespace engine
