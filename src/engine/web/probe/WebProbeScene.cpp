/*
 * Builds a test scene in code and counts what reaches it. Build creates the objects and stores the
 * ones needed later in the probe's public pointers, which Start and Update use unchecked. Pointer
 * callbacks and key presses change the counters, a tap also saves its total, and ShowStatus turns
 * the counters into the on-screen text and the page title. LoadTaps has to run before the first
 * save, since each saved total builds on the loaded one.
 */
#include "engine/web/probe/WebProbeScene.h"

#include <emscripten.h>

#include <cmath>
#include <cstdio>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/ModelRenderer.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiPointerArea.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/UiTextEntry.h"

namespace engine {

namespace {

// On a screen 1000 wide, a movement of 80 or more is a swipe.
constexpr float kSwipeFraction = 0.08f;  // of the screen's width
constexpr size_t kMaxSaveBytes = 64;

}  // namespace

void WebProbeScene::Register(SceneManager& scenes) {
    scenes.Register(NAME, &WebProbeScene::Build);
}

void WebProbeScene::Build() {
    Resources& resources = Engine::Get().GetResources();
    SceneObject* root = SceneObject::Create(NAME);
    // The callbacks below capture this raw pointer, so the probe must live as long as the pointer
    // area and the name field; all of them sit under the same root.
    auto* probe = root->AddComponent<WebProbeScene>();

    SceneObject* cameraObject = SceneObject::Create("Camera", root);
    cameraObject->SetLocalPosition({0.0f, 30.0f, -80.0f});
    cameraObject->SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<Camera>()->mBackgroundColor = {0.16f, 0.20f, 0.32f, 1.0f};

    SceneObject* floor = SceneObject::Create("Floor", root);
    floor->SetLocalPosition({0.0f, -6.0f, 0.0f});
    floor->SetLocalScale({2.0f, 0.5f, 2.0f});
    floor->AddComponent<ModelRenderer>()->mModel =
        resources.LoadModel("Voxels/Blocks/forest_block");
    probe->MODEL = SceneObject::Create("Model", root);
    probe->MODEL->SetLocalScale({1.2f, 1.2f, 1.2f});
    probe->MODEL->AddComponent<ModelRenderer>()->mModel =
        resources.LoadModel("Voxels/Weapons/ancientsword");

    probe->SE_TAP = root->AddComponent<AudioSource>();
    probe->SE_TAP->mClip = resources.LoadAudioClip("Sounds/se_button");
    probe->BGM = root->AddComponent<AudioSource>();
    probe->BGM->mClip = resources.LoadAudioClip("Sounds/bgm_title");
    probe->BGM->mLoop = true;
    probe->BGM->SetVolume(0.4f);

    SceneObject* canvas = SceneObject::Create("Canvas", root);
    canvas->AddComponent<UiCanvas>();
    canvas->AddComponent<UiRect>()->SetStretch();
    SceneObject* area = SceneObject::Create("TouchArea", canvas);
    area->AddComponent<UiRect>()->SetStretch();
    area->AddComponent<UiImage>()->mColor = {0.0f, 0.0f, 0.0f, 0.0f};  // catches the pointer
    auto* pointer = area->AddComponent<UiPointerArea>();
    pointer->mOnDown = [probe](const UiPointerEvent& e) { probe->PointerDown(e); };
    pointer->mOnUp = [probe](const UiPointerEvent& e) { probe->PointerUp(e); };
    SceneObject* field = SceneObject::Create("NameField", canvas);
    auto* fieldRect = field->AddComponent<UiRect>();
    fieldRect->SetFixed({0.5f, 0.0f}, {0.5f, 0.0f}, {560.0f, 90.0f});
    fieldRect->SetAnchoredPosition({0.0f, 120.0f});
    field->AddComponent<UiImage>()->mColor = {0.05f, 0.06f, 0.10f, 0.8f};
    auto* entry = field->AddComponent<UiTextEntry>();
    entry->mPlaceholder = "NAME";
    entry->mCharacterLimit = 12;
    // mName changes only when an edit ends, so the status does not follow each typed letter.
    entry->mOnEndEdit = [probe](const std::string& name) { probe->mName = name; };
    SceneObject* fieldText = SceneObject::Create("Text", field);
    fieldText->AddComponent<UiRect>()->SetStretch(16.0f, 0.0f, 16.0f, 0.0f);
    entry->mDisplay = fieldText->AddComponent<UiText>();
    entry->mDisplay->mFontSize = 44.0f;

    SceneObject* status = SceneObject::Create("Status", canvas);
    status->AddComponent<UiRect>()->SetStretch(40.0f, 700.0f, 40.0f, 80.0f);
    probe->TXT_STATUS = status->AddComponent<UiText>();
    probe->TXT_STATUS->mAlignment = TextAlign::UPPER_LEFT;
    probe->TXT_STATUS->mFontSize = 40.0f;
    probe->TXT_STATUS->mShadow = true;
}

void WebProbeScene::Start() {
    // Comes before ShowStatus so that the first status already has the stored count.
    LoadTaps();
    BGM->Play();
    ShowStatus();
}

void WebProbeScene::Update(float deltaTime) {
    (void)deltaTime;
    const Input& input = Engine::Get().GetInput();
    // GetKeyDown reports the press and not the hold, so a held arrow turns the model once.
    if (input.GetKeyDown(KeyCode::LEFT)) {
        ++mKeys;
        Turn(-1);
    }
    if (input.GetKeyDown(KeyCode::RIGHT)) {
        ++mKeys;
        Turn(1);
    }
    // The back gesture is counted through this key, so an Escape from a keyboard adds to the same
    // counter.
    if (input.GetKeyDown(KeyCode::ESCAPE)) {
        ++mBackPresses;
    }
    if (input.GetKeyDown(KeyCode::F12)) {
        Engine::Get().GetDevice().CaptureScreen(CAPTURE_FILE);
    }
    // Set from mFacing each frame, so turns made by keys and by swipes take the same path: a
    // facing of 3 is 270 degrees.
    MODEL->SetLocalEulerAngles({0.0f, static_cast<float>(mFacing * 90), 0.0f});
    ShowStatus();
}

void WebProbeScene::OnApplicationPause(bool paused) {
    // Only going into the pause is counted, not coming back from it.
    if (paused) {
        ++mPauses;
    }
}

void WebProbeScene::PointerDown(const UiPointerEvent& e) {
    mDownPosition = e.mPosition;
}

void WebProbeScene::PointerUp(const UiPointerEvent& e) {
    // Only the sideways distance between press and release matters; a purely vertical drag has a
    // dx of 0 and counts as a tap.
    const float dx = e.mPosition.x - mDownPosition.x;
    const float swipe = kSwipeFraction * Engine::Get().GetScreenSize().x;
    if (std::fabs(dx) >= swipe) {
        ++mSwipes;
        // A move to the right turns by +1, to the left by -1, the same as the arrow keys.
        Turn(dx > 0.0f ? 1 : -1);
        return;
    }
    ++mTaps;
    SE_TAP->PlayOneShot();
    SaveTaps();
}

void WebProbeScene::Turn(int quarters) {
    // Keeps mFacing within 0 to 3. The remainder of a negative number is negative in C++, so 4 is
    // added before the second one: from 0, a turn of -1 gives -1, then 3. From 3, a turn of 1
    // gives 0.
    mFacing = ((mFacing + quarters) % 4 + 4) % 4;
}

// The game's own protocol: a new file made durable, then renamed over the old.
void WebProbeScene::SaveTaps() {
    FileSystem& files = Engine::Get().GetFiles();
    const std::string path = Engine::Get().GetDevice().GetDataPath() + SAVE_FILE;
    const std::string temporary = path + ".tmp";
    // The whole total is written each time, not the difference: 5 loaded and 2 tapped gives "7". A
    // later save therefore also covers taps whose own save failed.
    const std::string text = std::to_string(mLoadedTaps + mTaps);
    auto file = files.Create(temporary);
    // Each step runs only if the one before it succeeded. The rename comes after the sync and the
    // close, so until then a failure leaves the old save under its name.
    const bool ok = file != nullptr &&
                    file->Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) &&
                    file->Sync() && file->Close() && files.Rename(temporary, path) &&
                    files.SyncFolder(Engine::Get().GetDevice().GetDataPath());
    // Set on each attempt, so a later success clears the warning. mSavedTaps keeps the last total
    // that was fully saved.
    mSaveFailedFlg = !ok;
    if (ok) {
        mSavedTaps = mLoadedTaps + mTaps;
    }
}

void WebProbeScene::LoadTaps() {
    const std::string path = Engine::Get().GetDevice().GetDataPath() + SAVE_FILE;
    const auto bytes = Engine::Get().GetFiles().Read(path, kMaxSaveBytes);
    // Without a readable file both counts stay 0, as on a first run.
    if (!bytes) {
        return;
    }
    int value = 0;
    for (uint8_t c : *bytes) {
        // The value is tested before it grows, so the largest one accepted is 100000 followed by a
        // 9, which is 1000009 and far from overflowing an int. A byte that is not a digit rejects
        // the whole file; an empty file loads as 0.
        if (c < '0' || c > '9' || value > 100000) {
            return;
        }
        value = value * 10 + (c - '0');
    }
    mLoadedTaps = value;
    // What was just read is what is stored, so the status shows it as saved before the first tap.
    mSavedTaps = value;
}

void WebProbeScene::ShowStatus() {
    char text[256];
    // snprintf cuts the text to the buffer and still terminates it, so a long name can only
    // shorten the status.
    std::snprintf(
        text, sizeof(text),
        "probe taps=%d swipes=%d facing=%d keys=%d back=%d pauses=%d loaded=%d saved=%d name=%s%s",
        mTaps, mSwipes, mFacing, mKeys, mBackPresses, mPauses, mLoadedTaps, mSavedTaps,
        mName.c_str(), mSaveFailedFlg ? " SAVE-FAILED" : "");
    // Called every frame, so unchanged text stops here and spares the label and the title. This
    // text holds every value the on-screen one uses, so comparing it alone is enough.
    if (mShown == text) {
        return;
    }
    mShown = text;
    char shown[320];
    std::snprintf(shown, sizeof(shown),
                  "TAP  %d\nSWIPE  %d\nFACING  %d\nKEYS  %d\nBACK  %d\nPAUSES  %d\nSAVED  %d%s",
                  mTaps, mSwipes, mFacing, mKeys, mBackPresses, mPauses, mSavedTaps,
                  mSaveFailedFlg ? "\nSAVE FAILED" : "");
    TXT_STATUS->SetText(shown);
    // Passes the address of a local buffer, which works because the script runs at once and copies
    // the string before this function returns.
    EM_ASM({ document.title = UTF8ToString($0); }, text);
}

}  // namespace engine
