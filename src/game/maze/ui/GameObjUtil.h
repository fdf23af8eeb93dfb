#pragma once

#include "engine/SceneObject.h"

// Setters for single components of a scene object's local transform; the
// components not named keep their values. A missing object is ignored.
class GameObjUtil {
public:
    static void SetLocalPosition(engine::SceneObject* target, float posX, float posY, float posZ);
    static void SetLocalPositionXY(engine::SceneObject* target, float posX, float posY);
    static void SetLocalPositionX(engine::SceneObject* target, float posX);
    static void SetLocalPositionY(engine::SceneObject* target, float posY);
    static void SetLocalPositionZ(engine::SceneObject* target, float posZ);

    // Angles in degrees.
    static void SetLocalEuler(engine::SceneObject* target, float degX, float degY, float degZ);
    static void SetLocalEulerX(engine::SceneObject* target, float degX);
    static void SetLocalEulerY(engine::SceneObject* target, float degY);
    static void SetLocalEulerZ(engine::SceneObject* target, float degZ);

    static void SetLocalScale(engine::SceneObject* target, float scaleX, float scaleY,
                              float scaleZ);
    static void SetLocalScaleX(engine::SceneObject* target, float scaleX);
    static void SetLocalScaleY(engine::SceneObject* target, float scaleY);
};
