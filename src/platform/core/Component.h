#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace wb {

class Collider;
class Engine;
class Input;
class Random;
class Scene;
class TweenService;
class PhysicsWorld;
struct Collision;
struct Time;

// Behaviour attached to a scene object. Override the hooks you need; the engine calls them in this
// order: Awake, OnEnable, Start (before the first Update), then every frame FixedUpdate (per physics
// step), Update, LateUpdate; OnDisable when disabled or deactivated; OnDestroy at the end of the frame
// in which the object was destroyed.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    Scene& scene() const { return owner->scene(); }
    Engine& engine() const;
    // Asked by nearly every Update: kept at attach rather than found through the scene and the engine.
    Time& time() const { return *clock; }
    Input& input() const;
    Random& random() const;
    TweenService& tweens() const;
    PhysicsWorld& physics() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enable);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return isLive; }
    // Whether this component's class overrides the hook (a ComponentHook bit), for the engine's passes.
    bool Overrides(const uint8_t hook) const { return (hooks & hook) != 0; }

    // Runs the routine's body at once up to its first wait; later steps run in the routine phase of the
    // frame. The routine stops when this component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Awaitable for nesting: `co_await WaitForRoutine(StartRoutine(Spin()));` goes on in the same frame as
    // the awaited routine finishes (or in the next routine phase, if that one is stopped instead).
    detail::RoutineAwaiter WaitForRoutine(RoutineHandle handle) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object left the active hierarchy; called on every awake component, enabled or not, after the
    // OnDisable calls. For state that must be fresh at the next activation even when the component was
    // switched off at the time (an animator, a particle effect).
    virtual void OnObjectDeactivated() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // The player left the game (the page was hidden, the window minimised) or came back; called at the
    // start of the next frame, on live components, in creation order.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    // Brings the hooks in line with enabled && activeInHierarchy: Awake once, OnEnable/OnDisable on change.
    void SyncLifecycle();

    GameObject* owner = nullptr;
    Time* clock = nullptr;
    uint8_t hooks = ComponentHook::All;
    bool isEnabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isStarted = false;
    bool isQueuedForStart = false;
    bool isDestroyed = false;
    // Routines of this component that are not stopped: most components run none, and deactivating one
    // need not look through the scene's routines then.
    uint32_t routinesHeld = 0;
};

}  // namespace wb
