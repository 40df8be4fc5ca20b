#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

class Engine;
class Scene;

// Progress of an asynchronous scene load, over ends of frames: at the first the new scene is built beside
// the active one (its components wait, not awake) and progress is 0.9; a frame later the old scene goes,
// the new one wakes and becomes active, progress is 1 and isDone is true. So no frame carries the whole
// cost of a load, and the active scene plays on meanwhile, a loading screen drawing its full bar once.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
};

// Builders registered by name; the build index is the order of registration.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(entries.size()); }
    int BuildIndexOf(std::string_view name) const;

    // Inside a frame the switch happens at the end of the frame; outside one (start-up, tests) at once.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // While a load is under way, asking again (for any scene) returns the operation under way and starts
    // nothing: a second tap on a play button loads once. A synchronous load asked meanwhile wins and
    // drops the half-built scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* activeScene() const { return active.get(); }
    // Scenes loaded so far. A watcher outside the scenes tells a new load by it: a scene loaded again may
    // sit at the address of the one it replaced.
    int loadCount() const { return loads; }

    // End-of-frame work, called by the engine: advances asynchronous loads, then switches scenes.
    void ProcessPendingLoads();
    // Unloads the active scene; used when the engine shuts down.
    void UnloadActive();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void SwitchTo(int buildIndex);
    // The asynchronous load's two steps, and its drop when a synchronous load overtakes it.
    void BuildPending();
    void ActivatePending();
    void DropPending();

    // The progress an asynchronous load reports once its scene is built and waits to wake.
    static constexpr float kBuiltProgress = 0.9f;

    Engine& engine;
    std::vector<Entry> entries;
    std::unique_ptr<Scene> active;
    int requestedIndex = -1;
    std::shared_ptr<AsyncOperation> asyncOperation;
    int asyncIndex = -1;
    // The scene an asynchronous load has built and not yet woken.
    std::unique_ptr<Scene> pending;
    bool pendingShown = false;
    int loads = 0;
};

}  // namespace wb
