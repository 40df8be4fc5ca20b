#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

class Engine;
class Scene;

// Progress of an asynchronous scene load. Progress climbs to 0.9 while the scene is prepared; the switch
// happens at the end of a frame, after which progress is 1 and isDone is true.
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

    // Frames an asynchronous load spends preparing before it may switch.
    static constexpr int kAsyncPreparationFrames = 3;

    Engine& engine;
    std::vector<Entry> entries;
    std::unique_ptr<Scene> active;
    int requestedIndex = -1;
    std::shared_ptr<AsyncOperation> asyncOperation;
    int asyncIndex = -1;
    int asyncFramesDone = 0;
    int loads = 0;
};

}  // namespace wb
