#include "engine/Behaviour.h"

#include "engine/SceneObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (mEnabled == enabled) {
        return;
    }
    mEnabled = enabled;
    if (GetSceneObject() != nullptr) {
        GetSceneObject()->RefreshBehaviourState(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return mEnabled && GetSceneObject() != nullptr && GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace engine
