#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace wb {

// A prefab: a factory that builds a fresh object tree from authored values. Nothing is copied from live
// objects; every Instantiate runs the builder again.
class Template {
public:
    // Builds the tree at the origin without a parent and returns its root.
    using Builder = std::function<GameObject&(Scene&)>;

    Template() = default;
    Template(std::string name, Builder builder) : templateName(std::move(name)), build(std::move(builder)) {}

    const std::string& name() const { return templateName; }
    explicit operator bool() const { return static_cast<bool>(build); }

    // A copy with the pose its builder gave it: as a root, or under `parent` with that pose as its local
    // pose (a pooled copy under its pool, a boss at local (0, 0, 0) under its holder). Its components
    // awake (if active) before this returns.
    GameObject& Instantiate(Scene& scene, Transform* parent = nullptr) const {
        Scene::ConstructionScope scope(scene);
        GameObject& root = build(scene);
        if (parent) root.transform().SetParent(parent, false);
        return root;
    }

    // A copy placed at a world position and rotation, under `parent` when given.
    GameObject& Instantiate(Scene& scene, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr) const {
        Scene::ConstructionScope scope(scene);
        GameObject& root = build(scene);
        if (parent) root.transform().SetParent(parent, false);
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
        return root;
    }

    // Either form, returning the component of type T on the root (nullptr if it has none).
    template <typename T, typename... Placement>
    T* InstantiateAs(Scene& scene, Placement&&... placement) const {
        return Instantiate(scene, std::forward<Placement>(placement)...).template GetComponent<T>();
    }

private:
    std::string templateName;
    Builder build;
};

}  // namespace wb
