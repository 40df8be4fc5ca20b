#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ComponentHooks.h"
#include "platform/core/Transform.h"

namespace wb {

class Component;
class Scene;

// A node of the scene: name, tag, layer, active flag, transform and components. Owned by its scene.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    // Defined in the source file, because destroying the component list needs the complete
    // Component type, which is just declared here.
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& scene() const { return *ownerScene; }
    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }

    bool activeSelf() const { return isActiveSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Activating runs Awake (first time) and OnEnable; deactivating runs OnDisable on every enabled
    // component of the subtree and stops their routines.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isDestroyed() const { return destroyRequested; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), detail::HooksOverriddenBy<T>());
        return component;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    // Searches this object first, then its descendants depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : ownTransform.Children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &ownTransform; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // The hooks (ComponentHook bits) that some component ever attached here overrides, so contact delivery
    // can pass over an object none of whose components listens.
    uint8_t componentHooks() const { return hooksOfComponents; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);
    bool HasLiveComponents() const;
    void PropagateActivation(bool nowActive);
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (Transform* child : ownTransform.Children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene* ownerScene;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool destroyRequested = false;
    uint8_t hooksOfComponents = 0;
};

}  // namespace wb
