/*
 * Changes parts of a scene object's local position, rotation or scale. Each public setter passes a
 * small lambda to one of three helpers, which read the whole vector, let the lambda change it and
 * write it back. The null check sits in the helpers, so the setters need none of their own.
 */
#include "game/maze/ui/GameObjUtil.h"

namespace {
using engine::SceneObject;
using engine::Vec3;

// Change receives the vector by reference and must modify it in place; a lambda taking it by value
// would compile and change nothing. For a position of (1, 2, 3), setting x to 5 writes back (5, 2,
// 3).
template <typename Change>
void EditPosition(SceneObject* target, Change change) {
    if (target != nullptr) {
        Vec3 p = target->GetLocalPosition();
        change(p);
        target->SetLocalPosition(p);
    }
}

// The angles not being changed are written back just as GetLocalEulerAngles reported them.
template <typename Change>
void EditEuler(SceneObject* target, Change change) {
    if (target != nullptr) {
        Vec3 e = target->GetLocalEulerAngles();
        change(e);
        target->SetLocalEulerAngles(e);
    }
}

// Scale is absolute here, not a factor: setting x to 2 twice leaves it at 2.
template <typename Change>
void EditScale(SceneObject* target, Change change) {
    if (target != nullptr) {
        Vec3 s = target->GetLocalScale();
        change(s);
        target->SetLocalScale(s);
    }
}
}  // namespace

void GameObjUtil::SetLocalPosition(SceneObject* target, float posX, float posY, float posZ) {
    EditPosition(target, [&](Vec3& p) { p = {posX, posY, posZ}; });
}

void GameObjUtil::SetLocalPositionXY(SceneObject* target, float posX, float posY) {
    EditPosition(target, [&](Vec3& p) {
        p.x = posX;
        p.y = posY;
    });
}

void GameObjUtil::SetLocalPositionX(SceneObject* target, float posX) {
    EditPosition(target, [&](Vec3& p) { p.x = posX; });
}

void GameObjUtil::SetLocalPositionY(SceneObject* target, float posY) {
    EditPosition(target, [&](Vec3& p) { p.y = posY; });
}

void GameObjUtil::SetLocalPositionZ(SceneObject* target, float posZ) {
    EditPosition(target, [&](Vec3& p) { p.z = posZ; });
}

void GameObjUtil::SetLocalEuler(SceneObject* target, float degX, float degY, float degZ) {
    EditEuler(target, [&](Vec3& e) { e = {degX, degY, degZ}; });
}

void GameObjUtil::SetLocalEulerX(SceneObject* target, float degX) {
    EditEuler(target, [&](Vec3& e) { e.x = degX; });
}

void GameObjUtil::SetLocalEulerY(SceneObject* target, float degY) {
    EditEuler(target, [&](Vec3& e) { e.y = degY; });
}

void GameObjUtil::SetLocalEulerZ(SceneObject* target, float degZ) {
    EditEuler(target, [&](Vec3& e) { e.z = degZ; });
}

void GameObjUtil::SetLocalScale(SceneObject* target, float scaleX, float scaleY, float scaleZ) {
    EditScale(target, [&](Vec3& s) { s = {scaleX, scaleY, scaleZ}; });
}

void GameObjUtil::SetLocalScaleX(SceneObject* target, float scaleX) {
    EditScale(target, [&](Vec3& s) { s.x = scaleX; });
}

void GameObjUtil::SetLocalScaleY(SceneObject* target, float scaleY) {
    EditScale(target, [&](Vec3& s) { s.y = scaleY; });
}
