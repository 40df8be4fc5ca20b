#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace wb {

GameObject::GameObject(Scene& scene, std::string name)
    : name(std::move(name)),
      ownerScene(&scene),
      ownTransform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &ownTransform; t; t = t->parent())
        if (!t->gameObject().isActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    const bool was = activeInHierarchy();
    isActiveSelf = active;
    OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    const bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < components.size(); ++i) components[i]->SyncLifecycle();
    const auto& children = ownTransform.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // A child that is off itself neither was nor becomes active in the hierarchy, unless a hook of this
        // walk switched it off just now (an OnDisable hiding a child): its components are still live then.
        if (child.isActiveSelf || (!nowActive && child.HasLiveComponents()))
            child.PropagateActivation(nowActive);
    }
    if (!nowActive && !activeInHierarchy())
        for (size_t i = 0; i < components.size(); ++i)
            if (components[i]->isAwake && !components[i]->isDestroyed) components[i]->OnObjectDeactivated();
}

bool GameObject::HasLiveComponents() const {
    for (const auto& c : components)
        if (c->isLive) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component, const uint8_t hooks) {
    Component& c = *component;
    c.owner = this;
    c.clock = &ownerScene->engine().time();
    c.hooks = hooks;
    hooksOfComponents |= hooks;
    components.push_back(std::move(component));
    ownerScene->Register(c);
}

}  // namespace wb
