#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace wb {

class Engine;
class PhysicsWorld;
class RoutineScheduler;
class TweenService;

// One loaded scene: owns its objects, their routines, its physics world and its tweens.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *ownerEngine; }
    const std::string& name() const { return sceneName; }
    int buildIndex() const { return sceneBuildIndex; }
    PhysicsWorld& physics() const { return *physicsWorld; }
    TweenService& tweens() const { return *tweenService; }
    // Game code starts routines through Component; the scheduler's header is for the engine layer and
    // tests only.
    RoutineScheduler& routines() { return *scheduler; }

    // A new active object at the origin, under `parent` when given. Outside a construction scope its
    // components awake as they are added; inside one, when the outermost scope closes.
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Takes effect at the end of the frame: OnDisable, OnDestroy, then the subtree is gone.
    void Destroy(GameObject& object);

    // While a scope is open, new components wait; when the outermost closes, every waiting component on an
    // active object gets Awake and OnEnable, in creation order. Templates and scene builders use one so
    // that an Awake sees the whole tree it belongs to.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene) : scene(scene) { ++scene.constructionDepth; }
        ~ConstructionScope() { scene.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Scene& scene;
    };

    // First object active in the hierarchy with this name, in creation order.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> RootObjects() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitObjectsOfType<T>(includeInactive, [&](T& typed) {
            found.push_back(&typed);
            return false;
        });
        return found;
    }
    // The same into a buffer the caller keeps, so a pass that runs every frame (the renderer) does not
    // allocate once the buffer has grown to the scene's size.
    template <typename T>
    void CollectObjectsOfType(std::vector<T*>& into, bool includeInactive = false) const {
        into.clear();
        VisitObjectsOfType<T>(includeInactive, [&](T& typed) {
            into.push_back(&typed);
            return false;
        });
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return VisitObjectsOfType<T>(includeInactive, [](T&) { return true; });
    }

    // The first active one for which `match` holds, without building a list (the renderer asks every frame).
    template <typename T, typename Match>
    T* FindObjectOfTypeWhere(const Match& match) const {
        return VisitObjectsOfType<T>(false, match);
    }

    // Publishes a manager in its static field; the field is cleared when this scene unloads, so no
    // pointer outlives it.
    template <typename T>
    void Publish(T*& slot, T* instance) {
        slot = instance;
        publishedSlots.push_back([&slot, instance] {
            if (slot == instance) slot = nullptr;
        });
    }

    int objectCount() const { return static_cast<int>(objects.size()); }
    // Changes whenever any object of the scene changes parent, so caches of hierarchy lookups can tell.
    uint32_t hierarchyVersion() const { return hierarchyChanges; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    // The frame phases and the unload are the engine's to call, in its order.
    friend class Engine;
    friend class SceneManager;

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationPause(bool paused);
    void FlushDestroys();
    // OnDisable and OnDestroy for everything, published instances cleared, objects freed.
    void Unload();

    // The one walk behind the finders: components of type T in creation order, past destroyed ones and,
    // unless `includeInactive`, those on inactive objects, until `visit` returns true for one, which is
    // returned.
    template <typename T, typename Visit>
    T* VisitObjectsOfType(const bool includeInactive, const Visit& visit) const {
        for (Component* c : components)
            if (!c->isDestroyed && (includeInactive || c->owner->activeInHierarchy()))
                if (auto* typed = dynamic_cast<T*>(c); typed != nullptr && visit(*typed)) return typed;
        return nullptr;
    }
    // Calls `hook` on every live component of `list` that existed when the pass began, started ones only
    // unless `unstartedToo`.
    template <typename Hook>
    void RunEach(const std::vector<Component*>& list, bool unstartedToo, const Hook& hook);
    // Ends the objects: OnDisable on their live components and their routines stopped, then OnDestroy on
    // every awake one, so no OnDestroy sees one of them still enabled. `destroying` is a destroy at the
    // end of a frame, which also marks them and kills their tweens; an unload does both for all at once.
    template <typename Objects>
    void TearDown(const Objects& doomed, bool destroying);
    void EndConstruction();
    void Register(Component& component);
    void QueueStart(Component& component);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& into);

    Engine* ownerEngine;
    std::string sceneName;
    int sceneBuildIndex;
    std::vector<std::unique_ptr<GameObject>> objects;
    // Every component in creation order; destroyed ones are removed at the end of the frame.
    std::vector<Component*> components;
    // The components whose class overrides FixedUpdate, Update or LateUpdate, in creation order: a pass
    // walks only these, in the same order as it would walk them all.
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingAwake;
    std::vector<GameObject*> pendingDestroy;
    std::vector<std::function<void()>> publishedSlots;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::unique_ptr<PhysicsWorld> physicsWorld;
    std::unique_ptr<TweenService> tweenService;
    int constructionDepth = 0;
    uint32_t hierarchyChanges = 0;
    bool unloaded = false;
};

}  // namespace wb
