/*
 * Creates the shared ad canvas on demand and hands out the same object until it is destroyed.
 */
#include "game/services/HouseAdCanvas.h"

#include "engine/SceneObject.h"
#include "engine/UiCanvas.h"
#include "game/services/ServiceHolder.h"

engine::SceneObject* HouseAdCanvas::mCanvas = nullptr;

engine::SceneObject* HouseAdCanvas::Get() {
    if (mCanvas == nullptr) {
        mCanvas = engine::SceneObject::Create("HouseAds");
        if (mCanvas != nullptr) {
            mCanvas->SetKeepAlive(true);
            mCanvas->AddComponent<engine::UiCanvas>()->mSortOrder = SORT_ORDER;
            // Clears the pointer when the canvas goes, so the next Get makes a new one instead of
            // returning a dead object.
            mCanvas->AddComponent<ServiceHolder>([] { mCanvas = nullptr; });
        }
    }
    return mCanvas;
}
