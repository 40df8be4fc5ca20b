/*
 * Swaps the one active scene for another made by a registered builder. A synchronous load runs at
 * once outside a frame, or else leaves an index for ProcessPendingLoads; an asynchronous one
 * advances a step per ProcessPendingLoads call and yields to a synchronous request. Either way the
 * old scene is unloaded before the new one's components wake.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace wb {

SceneManager::SceneManager(Engine& engine) : engine(engine) {}

SceneManager::~SceneManager() {
    DropPending();
    UnloadActive();
}

void SceneManager::Register(std::string name, Builder builder) {
    WB_ASSERT(BuildIndexOf(name) < 0, "scene names are unique");
    entries.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::LoadScene(std::string_view name) { LoadScene(BuildIndexOf(name)); }

void SceneManager::LoadScene(int buildIndex) {
    WB_ASSERT(buildIndex >= 0 && buildIndex < sceneCount(), "scene is registered");
    // An unknown name arrives here as -1 and is turned away, leaving the active scene as it is.
    if (buildIndex < 0 || buildIndex >= sceneCount()) return;
    if (engine.isInFrame()) {
        requestedIndex = buildIndex;
    } else {
        DropPending();
        SwitchTo(buildIndex);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return LoadSceneAsync(BuildIndexOf(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    WB_ASSERT(buildIndex >= 0 && buildIndex < sceneCount(), "scene is registered");
    if (asyncOperation) return asyncOperation;
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCount()) return operation;
    asyncOperation = operation;
    asyncIndex = buildIndex;
    return operation;
}

void SceneManager::ProcessPendingLoads() {
    if (requestedIndex >= 0) {
        const int index = requestedIndex;
        // Cleared before the switch, so a request recorded while the new scene is built or wakes
        // is kept for the next call.
        requestedIndex = -1;
        DropPending();
        SwitchTo(index);
        return;
    }
    if (!asyncOperation) return;
    // Three calls carry a load: the first builds and sets 0.9, the second only sets
    // `pendingShown`, the third activates.
    if (!pending) {
        BuildPending();
    } else if (!pendingShown) {
        // A frame at 0.9, so that a loading screen draws its full bar once before the scene switches.
        pendingShown = true;
    } else {
        ActivatePending();
    }
}

void SceneManager::BuildPending() {
    const auto& entry = entries[static_cast<size_t>(asyncIndex)];
    pending = std::make_unique<Scene>(engine, entry.name, asyncIndex);
    // Held open until the switch: nothing of the new scene wakes (and publishes itself) beside the old one.
    ++pending->constructionDepth;
    entry.builder(*pending);
    pendingShown = false;
    asyncOperation->progress = kBuiltProgress;
}

void SceneManager::ActivatePending() {
    UnloadActive();
    engine.NotifySceneSwitch(asyncIndex);
    ++loads;
    active = std::move(pending);
    asyncOperation->progress = 1.0f;
    asyncOperation->isDone = true;
    // Let go before the wake-up, so an Awake can begin another asynchronous load; callers still
    // see isDone through their own pointer.
    asyncOperation.reset();
    asyncIndex = -1;
    // Last, so that the waking components find activeScene() already on the new scene.
    active->EndConstruction();
}

void SceneManager::DropPending() {
    if (asyncOperation) {
        asyncOperation.reset();
        asyncIndex = -1;
    }
    if (!pending) return;
    // Never awoken, so its unload calls no component.
    pending->Unload();
    pending.reset();
}

void SceneManager::SwitchTo(int buildIndex) {
    UnloadActive();
    engine.NotifySceneSwitch(buildIndex);
    ++loads;
    active = std::make_unique<Scene>(engine, entries[static_cast<size_t>(buildIndex)].name, buildIndex);
    // Closes when this function returns, after the builder, so components wake in a finished tree.
    Scene::ConstructionScope scope(*active);
    entries[static_cast<size_t>(buildIndex)].builder(*active);
}

void SceneManager::UnloadActive() {
    if (!active) return;
    // `active` stays set while the hooks run, so they can still ask for activeScene().
    active->Unload();
    active.reset();
}

}  // namespace wb
