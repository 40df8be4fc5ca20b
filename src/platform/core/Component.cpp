/*
 * Derives a component's callbacks from its state: SyncLifecycle compares whether it should be live
 * with whether it was, and calls OnEnable or OnDisable only on a change. The accessors go through
 * the owning scene, and routines run on that scene's scheduler with this component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"

namespace wb {

Engine& Component::engine() const { return scene().engine(); }
Input& Component::input() const { return engine().input(); }
Random& Component::random() const { return engine().random(); }
TweenService& Component::tweens() const { return scene().tweens(); }
PhysicsWorld& Component::physics() const { return scene().physics(); }

void Component::SetEnabled(bool enable) {
    if (isEnabled == enable) return;
    isEnabled = enable;
    SyncLifecycle();
}

void Component::SyncLifecycle() {
    if (isDestroyed) return;
    bool active = owner->activeInHierarchy();
    if (active && !isAwake) {
        if (owner->scene().constructionDepth > 0) return;  // awakes when the construction scope closes
        // Set before the call, so that a SyncLifecycle reached from inside Awake does not awake it
        // again.
        isAwake = true;
        Awake();
        // Awake may have deactivated the object, in which case OnEnable must not follow.
        active = owner->activeInHierarchy();
    }
    const bool live = active && isEnabled && isAwake;
    if (live && !isLive) {
        isLive = true;
        if (!isStarted) owner->scene().QueueStart(*this);
        OnEnable();
    } else if (!live && isLive) {
        isLive = false;
        OnDisable();
    }
    // Depends on the object alone: disabling just the component leaves its routines running, while
    // deactivating the object stops them.
    if (!owner->activeInHierarchy()) owner->scene().routines().StopAll(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // As a deactivated object cannot run routines, one started on it is dropped unrun.
    if (isDestroyed || !owner->activeInHierarchy()) return {};
    return owner->scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { owner->scene().routines().Stop(handle); }

detail::RoutineAwaiter Component::WaitForRoutine(RoutineHandle handle) const {
    return {&owner->scene().routines(), handle.id};
}

void Component::StopAllRoutines() { owner->scene().routines().StopAll(*this); }

}  // namespace wb
