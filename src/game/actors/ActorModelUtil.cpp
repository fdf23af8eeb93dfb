/*
 * Builds and strips the small object trees that actors use as bodies. A caller makes a neutral
 * pivot, hangs models under it, and empties it again when the look changes. Nothing is remembered
 * here, so the caller keeps the returned pointers and must drop them once the children are
 * destroyed.
 */
#include "game/actors/ActorModelUtil.h"

#include "engine/Engine.h"
#include "engine/ModelRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

void ActorModelUtil::DestroyChildren(engine::SceneObject* parent) {
    if (parent == nullptr) {
        return;
    }
    // The pointers are gathered first, so the child list is not being walked while Destroy works
    // on its entries.
    std::vector<engine::SceneObject*> children;
    for (const auto& child : parent->GetChildren()) {
        if (!child->IsDestroyed()) {
            children.push_back(child.get());
        }
    }
    for (engine::SceneObject* child : children) {
        engine::SceneObject::Destroy(child);
    }
}

engine::SceneObject* ActorModelUtil::AttachModel(engine::SceneObject* parent,
                                                 const std::string& path, engine::Vec3 position,
                                                 engine::Vec3 euler, engine::Vec3 scale) {
    engine::SceneObject* model = engine::SceneObject::Create(path, parent);
    auto* renderer = model->AddComponent<engine::ModelRenderer>();
    // Without a running engine the object and its renderer are still made, only with no model
    // loaded.
    if (engine::Engine::HasInstance()) {
        renderer->mModel = engine::Engine::Get().GetResources().LoadModel(path);
    }
    model->SetLocalPosition(position);
    model->SetLocalEulerAngles(euler);
    model->SetLocalScale(scale);
    model->SetActive(true);
    return model;
}

engine::SceneObject* ActorModelUtil::CreatePivot(engine::SceneObject* parent,
                                                 const std::string& name) {
    engine::SceneObject* pivot = engine::SceneObject::Create(name, parent);
    pivot->SetLocalPosition({0.0f, 0.0f, 0.0f});
    pivot->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    pivot->SetLocalScale({1.0f, 1.0f, 1.0f});
    pivot->SetActive(true);
    return pivot;
}

void ActorModelUtil::SetSquash(engine::SceneObject* target, float k) {
    if (target != nullptr) {
        // Width and depth grow as height shrinks: k = 0.1 gives (1.1, 0.9, 1.1). The scale is
        // replaced, not multiplied.
        target->SetLocalScale({1.0f + k, 1.0f - k, 1.0f + k});
    }
}

void ActorModelUtil::SetOpacity(engine::SceneObject* root, float alpha) {
    if (root == nullptr) {
        return;
    }
    if (auto* model = root->GetComponent<engine::ModelRenderer>()) {
        model->mTint.a = alpha;
    }
    // Recurses even when `root` has no renderer, so models below plain pivots are reached.
    for (size_t i = 0; i < root->GetChildCount(); ++i) {
        SetOpacity(root->GetChild(i), alpha);
    }
}
