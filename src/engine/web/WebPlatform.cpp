/*
 * Runs the engine on a browser canvas. RunMainLoop registers Frame with the browser; Frame steps
 * the engine, using the time from NextFrameDelta, and tells the page about scene changes and the
 * end. The renderer exists only while the WebGL context is usable: the context callbacks drop and
 * rebuild it, and the code that draws or adds fonts checks for null. mCanvasSize is shared by
 * drawing, captures and the reported screen size, and is refreshed at each PollEvents.
 */
#include "engine/web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/Engine.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;
constexpr int kDisplayRate = 60;

void* LoadGlProc(const char* name) {
    return emscripten_webgl_get_proc_address(name);
}

}  // namespace

WebPlatform::WebPlatform(std::string languageOverride)
    : mDevice(DATA_FOLDER, std::move(languageOverride)),
      mFiles(DATA_FOLDER),
      mAudio(mFiles),
      mEvents(CANVAS) {
    // Sizes the canvas before the context is made on it, so the first drawing buffer already has
    // its final size.
    FitCanvas();
    if (!OpenContext()) {
        std::cerr << "no WebGL2 context\n";
    }
    // Taken last, so the time spent setting up does not count towards the first frame.
    mLastFrameMs = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
    // The callbacks hold a pointer to this object, so they go first. The renderer follows while
    // its context still exists, and the context goes last.
    emscripten_set_webglcontextlost_callback(CANVAS, nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(CANVAS, nullptr, EM_TRUE, nullptr);
    mRenderer.reset();
    if (mContext > 0) {
        emscripten_webgl_destroy_context(mContext);
    }
}

bool WebPlatform::OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Screenshots read the picture back after it is drawn.
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    mContext = emscripten_webgl_create_context(CANVAS, &attributes);
    // Zero and negative handles are errors. The callbacks are set only for a real context, and the
    // destructor destroys only a positive handle.
    if (mContext <= 0) {
        return false;
    }
    emscripten_set_webglcontextlost_callback(CANVAS, this, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(CANVAS, this, EM_TRUE, OnContextRestored);
    return StartRenderer();
}

bool WebPlatform::StartRenderer() {
    if (emscripten_webgl_make_context_current(mContext) != EMSCRIPTEN_RESULT_SUCCESS) {
        return false;
    }
    // Built in a local and moved into mRenderer only after Init succeeds, so a non-null mRenderer
    // is always an initialised one.
    auto renderer = std::make_unique<GlRenderer>();
    std::string error;
    if (!renderer->Init(LoadGlProc, GlProfile::ES_30, error)) {
        std::cerr << "renderer: " << error << '\n';
        return false;
    }
    mRenderer = std::move(renderer);
    // A new renderer knows nothing of fonts added to the one before, so the late font has to be
    // added again after a lost context.
    mLateFontAdded = false;
    AddLateFont();
    return true;
}

void WebPlatform::AddLateFont() {
    const char* font = std::getenv("GORVANE_LATE_FONT");
    // Tried at each renderer start and each arrival until AddFont succeeds; a file that is not
    // there yet just waits for the next try.
    if (!mLateFontAdded && mRenderer && font != nullptr && mFiles.Exists(font)) {
        mLateFontAdded = mRenderer->AddFont(font);
    }
}

void WebPlatform::TakeArrivals() {
    if (WebPage::TakeArrivals()) {
        mAudio.StartArrived();
        AddLateFont();
    }
}

bool WebPlatform::IsSceneReady(const std::string& scene) {
    return WebPage::IsSceneReady(scene);
}

// The page lays the canvas out in CSS pixels; the drawing buffer follows it
// at the screen's pixel density, through rotations and zooms.
void WebPlatform::FitCanvas() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // At a ratio of 2.75, 393 CSS pixels give 1080.75 and so 1081. The minimum of 1 keeps a
    // collapsed canvas from getting a zero-sized buffer.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears it, even to the same value, so this is done only on a change.
    if (width != static_cast<int>(mCanvasSize.x) || height != static_cast<int>(mCanvasSize.y)) {
        emscripten_set_canvas_element_size(CANVAS, width, height);
        mCanvasSize = {static_cast<float>(width), static_cast<float>(height)};
    }
    // Uses the rounded size, so the scale matches the real buffer: 1081 / 393 is about 2.7506, not
    // 2.75. A zero CSS size falls back to 1 instead of dividing by it.
    mEvents.SetScale(cssWidth > 0.0 ? static_cast<float>(width / cssWidth) : 1.0f,
                     cssHeight > 0.0 ? static_cast<float>(height / cssHeight) : 1.0f);
}

EM_BOOL WebPlatform::OnContextLost(int type, const void* reserved, void* self) {
    (void)type;
    (void)reserved;
    // The context's GL objects are already lost; Render does nothing until OnContextRestored has
    // built a new renderer.
    static_cast<WebPlatform*>(self)->mRenderer.reset();
    return EM_TRUE;  // asks the browser for the context back
}

EM_BOOL WebPlatform::OnContextRestored(int type, const void* reserved, void* self) {
    (void)type;
    (void)reserved;
    auto& platform = *static_cast<WebPlatform*>(self);
    if (!platform.StartRenderer()) {
        std::cerr << "WebGL2 came back unusable\n";
    }
    return EM_TRUE;
}

void WebPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    // Comes before the drain so that the event source has the current scale.
    FitCanvas();
    TakeArrivals();
    mEvents.Drain(out);
    mGamepads.Poll(out);
    if (mDevice.TakeQuit()) {
        out.push_back({PlatformEvent::Type::QUIT, {}, KeyCode::UNKNOWN, ""});
    }
}

void WebPlatform::Render(const RenderFrame& frame) {
    if (!mRenderer) {
        return;
    }
    mRenderer->Render(frame, static_cast<int>(mCanvasSize.x), static_cast<int>(mCanvasSize.y));
    // Taken only after drawing, so the capture shows this frame; without a renderer the request
    // stays with the device.
    const std::string capture = mDevice.TakeCapturePath();
    if (!capture.empty()) {
        SaveCapture(capture);
    }
}

void WebPlatform::SaveCapture(const std::string& path) {
    const int width = static_cast<int>(mCanvasSize.x);
    const int height = static_cast<int>(mCanvasSize.y);
    if (!mRenderer->SaveCapture(path, width, height)) {
        mDevice.Log("screen capture failed : " + path);
    }
}

float WebPlatform::NextFrameDelta() {
    const double now = emscripten_get_now();
    const auto delta = static_cast<float>((now - mLastFrameMs) / 1000.0);
    // Stored before the clamp, so time beyond the limit is dropped and not caught up: a gap of 2
    // seconds counts as 0.1.
    mLastFrameMs = now;
    return std::clamp(delta, 0.0f, kMaxFrameSeconds);
}

void WebPlatform::SetTextInput(bool enabled) {
    mEvents.SetTextInput(enabled);
}

void WebPlatform::Frame(void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    Engine& engine = *platform.mEngine;
    // Out of sight nothing runs, even where the browser still sends frames;
    // the pause was sent as the page went.
    if (platform.mEvents.IsHidden()) {
        return;
    }
    // Browsers draw at the display's rate; a lower target skips frames.
    const int interval =
        std::max(1, kDisplayRate / std::max(platform.mDevice.GetTargetFrameRate(), 1));
    // mFrameInterval starts at 0, which no interval can be, so the first visible frame sets the
    // timing.
    if (interval != platform.mFrameInterval) {
        platform.mFrameInterval = interval;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
    // Through the engine's platform: a recording wraps this one.
    engine.Step(engine.GetPlatform().NextFrameDelta());
    if (const std::string& scene = engine.GetScenes().GetActiveSceneName();
        scene != platform.mSceneName) {
        platform.mSceneName = scene;
        WebPage::SetSceneName(scene);
    }
    if (engine.IsQuitRequested()) {
        emscripten_cancel_main_loop();
        WebPage::ShowEnded();
    }
}

void WebPlatform::RunMainLoop(Engine& engine, int64_t) {
    // A page going out of sight may never come back: the pause (and the save
    // it makes) runs at once rather than at a next frame that may not come.
    mEvents.SetOnHidden([&engine] { engine.Step(0.0f); });
    // Must be set before the loop starts, because Frame dereferences it without a check.
    mEngine = &engine;
    // The 0 asks for the browser's animation frames. EM_TRUE leaves this call by unwinding the
    // stack, so no code after it runs, and the engine and this object must outlive the caller's
    // frame.
    emscripten_set_main_loop_arg(Frame, this, 0, EM_TRUE);
}

}  // namespace engine
