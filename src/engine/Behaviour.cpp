/*
 * Switches a behaviour on or off and reports a real change to the current world and the owning
 * object.
 */
#include "engine/Behaviour.h"

#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (mEnabled == enabled) {
        return;
    }
    // Set before the calls below, so whatever they run already sees the new state.
    mEnabled = enabled;
    if (SceneWorld* world = SceneWorld::Current()) {
        world->MarkLivenessChanged();
    }
    if (GetSceneObject() != nullptr) {
        GetSceneObject()->RefreshBehaviourState(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return mEnabled && GetSceneObject() != nullptr && GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace engine
