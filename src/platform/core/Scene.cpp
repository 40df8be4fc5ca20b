/*
 * Carries a scene's components from creation through waking, starting and the frame passes to
 * teardown. Register files a component in the lists the passes walk; these hold raw pointers,
 * while `objects` owns the objects. Destroy only marks and queues, so an object stays valid until
 * FlushDestroys runs the closing hooks, purges the raw lists and then frees it. Unload takes the
 * same teardown path for the whole scene at once.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenService.h"

namespace wb {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : ownerEngine(&engine),
      sceneName(std::move(name)),
      sceneBuildIndex(buildIndex),
      scheduler(std::make_unique<RoutineScheduler>(engine.time())),
      physicsWorld(std::make_unique<PhysicsWorld>()),
      tweenService(std::make_unique<TweenService>()) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyRequested || unloaded) return;
    object.destroyRequested = true;
    pendingDestroy.push_back(&object);
}

void Scene::Register(Component& component) {
    components.push_back(&component);
    if (component.Overrides(ComponentHook::FixedUpdate)) fixedUpdaters.push_back(&component);
    if (component.Overrides(ComponentHook::Update)) updaters.push_back(&component);
    if (component.Overrides(ComponentHook::LateUpdate)) lateUpdaters.push_back(&component);
    if (constructionDepth > 0) {
        pendingAwake.push_back(&component);
    } else {
        component.SyncLifecycle();
    }
}

void Scene::EndConstruction() {
    // Nested scopes only count down: a template instantiated inside a builder takes the depth from
    // 1 to 2 and back, and nothing wakes until it reaches 0.
    if (--constructionDepth > 0) return;
    // An Awake may instantiate more objects; those open and close their own scope inside this loop.
    while (!pendingAwake.empty()) {
        std::vector<Component*> batch;
        // Swapping leaves `pendingAwake` empty, so a scope opened by an Awake drains only its own
        // components and cannot invalidate this walk.
        batch.swap(pendingAwake);
        for (Component* c : batch) c->SyncLifecycle();
    }
}

void Scene::QueueStart(Component& component) {
    if (component.isQueuedForStart) return;
    component.isQueuedForStart = true;
    pendingStart.push_back(&component);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects)
        if (o->name == name && !o->destroyRequested && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

void Scene::RunStarts() {
    // Components queued by these Starts wait for the next pass.
    const size_t queued = pendingStart.size();
    for (size_t i = 0; i < queued; ++i) {
        Component* c = pendingStart[i];
        // Cleared before the checks, so a component skipped here because it is not live can be
        // queued again later.
        c->isQueuedForStart = false;
        if (c->isDestroyed || c->isStarted || !c->isLive) continue;
        c->isStarted = true;
        c->Start();
    }
    // Drops just the entries handled: with 3 queued at the start and 2 added meanwhile, those 2
    // stay for the next call.
    pendingStart.erase(pendingStart.begin(), pendingStart.begin() + static_cast<std::ptrdiff_t>(queued));
}

template <typename Hook>
void Scene::RunEach(const std::vector<Component*>& list, const bool unstartedToo, const Hook& hook) {
    // Components added during a pass sit past `count` and wait for the next frame.
    const size_t count = list.size();
    // Indexed because a hook may add components and make the vector reallocate. Destroyed
    // components stay listed until FlushDestroys, which keeps the indices steady.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->isLive && (unstartedToo || c->isStarted) && !c->isDestroyed) hook(*c);
    }
}

void Scene::RunFixedUpdate() {
    RunEach(fixedUpdaters, false, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunEach(updaters, false, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunEach(lateUpdaters, false, [](Component& c) { c.LateUpdate(); });
}
void Scene::RunApplicationPause(const bool paused) {
    RunEach(components, true, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& into) {
    into.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), into);
}

template <typename Objects>
void Scene::TearDown(const Objects& doomed, const bool destroying) {
    for (const auto& o : doomed) {
        if (destroying) o->destroyRequested = true;
        for (auto& c : o->components) {
            if (c->isLive) {
                c->isLive = false;
                c->OnDisable();
            }
            // Outside the test above, so routines of a component that is not live are stopped too.
            // The scheduler's entries point at their owner and must let go before it is freed.
            scheduler->StopAll(*c);
        }
    }
    for (const auto& o : doomed) {
        for (auto& c : o->components) {
            // A component that never woke gets no OnDestroy, but is still marked so that
            // FlushDestroys drops it from the lists.
            if (c->isAwake && !c->isDestroyed) c->OnDestroy();
            c->isDestroyed = true;
        }
        if (destroying) tweenService->Kill(*o);
    }
}

void Scene::FlushDestroys() {
    if (pendingDestroy.empty()) return;
    std::vector<GameObject*> doomed;
    // OnDestroy may destroy more objects; keep going until nothing is pending.
    while (!pendingDestroy.empty()) {
        std::vector<GameObject*> roots;
        roots.swap(pendingDestroy);
        for (GameObject* root : roots) {
            // A child whose ancestor is also going is handled with that ancestor's subtree.
            bool coveredByAncestor = false;
            // With A the parent of B and both queued, B finds A marked and is skipped, since A's
            // subtree includes it. Handling both would put B in `doomed` twice.
            for (Transform* t = root->transform().parent(); t; t = t->parent())
                if (t->gameObject().destroyRequested) coveredByAncestor = true;
            if (coveredByAncestor) continue;
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            TearDown(subtree, true);
            // Detached only after the hooks, which therefore still see the object under its
            // parent.
            root->transform().DetachFromParent();
            doomed.insert(doomed.end(), subtree.begin(), subtree.end());
        }
    }
    const auto dropDestroyed = [](std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return c->isDestroyed; }),
                   list.end());
    };
    // The predicate reads the components, so the lists must be purged before the erase below frees
    // their objects.
    dropDestroyed(components);
    dropDestroyed(fixedUpdaters);
    dropDestroyed(updaters);
    dropDestroyed(lateUpdaters);
    pendingStart.erase(
        std::remove_if(pendingStart.begin(), pendingStart.end(), [](Component* c) { return c->isDestroyed; }),
        pendingStart.end());
    // Sorted by address for the binary search below; `objects` itself keeps its creation order,
    // which Find relies on.
    std::sort(doomed.begin(), doomed.end());
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&](const std::unique_ptr<GameObject>& o) {
                                     return std::binary_search(doomed.begin(), doomed.end(), o.get());
                                 }),
                  objects.end());
}

void Scene::Unload() {
    if (unloaded) return;
    // Set before the hooks run, so a Destroy called from OnDisable or OnDestroy queues nothing.
    unloaded = true;
    TearDown(objects, false);
    // After the hooks, so an OnDestroy can still reach published managers, and before the objects
    // they point to are freed.
    for (auto& clear : publishedSlots) clear();
    publishedSlots.clear();
    tweenService->KillAll();
    pendingStart.clear();
    pendingAwake.clear();
    pendingDestroy.clear();
    components.clear();
    fixedUpdaters.clear();
    updaters.clear();
    lateUpdaters.clear();
    objects.clear();
}

}  // namespace wb
