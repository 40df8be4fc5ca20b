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

    // The new tree's components awake (if active) before this returns.
    GameObject& Instantiate(Scene& scene, Vector3 position = Vector3::zero(),
                            Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr) const {
        Scene::ConstructionScope scope(scene);
        GameObject& root = build(scene);
        if (parent) root.transform().SetParent(parent, false);
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
        return root;
    }

    // Instantiates and returns the component of type T on the root (nullptr if it has none).
    template <typename T>
    T* Instantiate(Scene& scene, Vector3 position = Vector3::zero(),
                   Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr) const {
        return Instantiate(scene, position, rotation, parent).template GetComponent<T>();
    }

private:
    std::string templateName;
    Builder build;
};

}  // namespace wb
