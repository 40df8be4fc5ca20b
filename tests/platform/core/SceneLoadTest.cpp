/*
 * Checks how the engine changes scenes and how its time and fixed steps run on. The fixture
 * registers two scenes that each hold one Manager and loads the first, so the published instance
 * tells which scene is awake and the log tells which one was torn down. Loads are tried outside a
 * frame, from within an Update and asynchronously, where the test steps the engine and follows the
 * operation's progress until the switch. The last test uses an engine of its own to count fixed
 * steps under different time scales.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace wb {
namespace {

// Lives outside the scenes because its lines are written while a scene is being torn down and read
// afterwards. SetUp empties it for each test.
std::vector<std::string> gLog;

// A manager that publishes itself the way the game's single managers do.
class Manager : public Component {
public:
    static inline Manager* instance = nullptr;
    // Publishing happens on waking, not on building, which is how the tests can tell a scene that
    // is merely built from one that is active.
    void Awake() override { scene().Publish(instance, this); }
    void OnDisable() override { gLog.push_back(scene().name() + ".OnDisable"); }
    void OnDestroy() override {
        gLog.push_back(scene().name() + ".OnDestroy");
        // Statics are still valid while the old scene tears down.
        EXPECT_EQ(instance, this);
    }
};

class SceneLoading : public ::testing::Test {
protected:
    Engine engine;

    void SetUp() override {
        gLog.clear();
        // The order matters: Menu gets build index 0 and GameScene 1, and the tests load by these
        // numbers as well as by name.
        for (const char* name : {"Menu", "GameScene"})
            engine.scenes().Register(name,
                                     [](Scene& s) { s.CreateGameObject("manager").AddComponent<Manager>(); });
        engine.scenes().LoadScene("Menu");
    }
};

TEST_F(SceneLoading, LoadOutsideAFrameIsImmediate) {
    ASSERT_NE(engine.activeScene(), nullptr);
    EXPECT_EQ(engine.activeScene()->name(), "Menu");
    EXPECT_EQ(engine.activeScene()->buildIndex(), 0);
    EXPECT_EQ(Manager::instance, engine.activeScene()->FindObjectOfType<Manager>());
}

TEST_F(SceneLoading, LoadDuringAFrameSwitchesAtItsEnd) {
    struct Loader : Component {
        int* updates = nullptr;  // outside the component: the component is gone once the scene switches
        void Update() override {
            ++*updates;
            scene().engine().scenes().LoadScene(1);
            EXPECT_EQ(scene().engine().activeScene(), &scene()) << "still the old scene within the frame";
        }
    };
    int updates = 0;
    engine.activeScene()->CreateGameObject("loader").AddComponent<Loader>().updates = &updates;
    engine.Step(1.0f / 60);
    // A single update shows that the loader went with its scene and did not run on in the next
    // one.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(engine.activeScene()->name(), "GameScene");
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"Menu.OnDisable", "Menu.OnDestroy"}));
    EXPECT_EQ(Manager::instance, engine.activeScene()->FindObjectOfType<Manager>());
}

TEST_F(SceneLoading, UnloadClearsPublishedInstances) {
    engine.scenes().UnloadActive();
    EXPECT_EQ(Manager::instance, nullptr);
    EXPECT_EQ(engine.activeScene(), nullptr);
    engine.Step(1.0f / 60);  // a frame without a scene is harmless
}

TEST_F(SceneLoading, ReloadingTheActiveSceneBuildsItAfresh) {
    Scene* before = engine.activeScene();
    GameObject& extra = before->CreateGameObject("left behind");
    (void)extra;
    // No frame is running, so the scene is replaced within this call. After it, before and extra
    // refer to things that are gone and must not be used.
    engine.scenes().LoadScene(before->buildIndex());
    EXPECT_EQ(engine.activeScene()->Find("left behind"), nullptr);
    EXPECT_EQ(engine.activeScene()->objectCount(), 1);
}

TEST_F(SceneLoading, AsyncLoadReportsProgressThenSwitches) {
    auto operation = engine.scenes().LoadSceneAsync("GameScene");
    std::vector<float> progress;
    // The cap of 20 steps ends the loop if the load never finishes, and the assertion below then
    // fails instead of the test hanging.
    while (!operation->isDone && progress.size() < 20) {
        EXPECT_EQ(engine.activeScene()->name(), "Menu");
        engine.Step(1.0f / 60);
        progress.push_back(operation->progress);
    }
    ASSERT_TRUE(operation->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "GameScene");
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f) << "the last step before the switch is 0.9";
}

TEST_F(SceneLoading, AsyncLoadBuildsBesideTheActiveSceneWithoutWakingIt) {
    // Menu's own manager, kept to show that building the other scene leaves the published instance
    // alone. The load takes three steps: one builds, one shows the bar, one switches.
    Manager* const menuManager = Manager::instance;
    const int loadsBefore = engine.scenes().loadCount();
    auto operation = engine.scenes().LoadSceneAsync("GameScene");
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f);
    EXPECT_EQ(engine.activeScene()->name(), "Menu");
    EXPECT_EQ(Manager::instance, menuManager) << "the built scene has not woken to publish itself";
    EXPECT_TRUE(gLog.empty());
    engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(operation->progress, 0.9f) << "a frame to show the full bar";
    EXPECT_EQ(Manager::instance, menuManager);
    engine.Step(1.0f / 60);
    ASSERT_TRUE(operation->isDone);
    EXPECT_EQ(Manager::instance, engine.activeScene()->FindObjectOfType<Manager>());
    EXPECT_EQ(engine.scenes().loadCount(), loadsBefore + 1);
}

// Asking again while the load is under way hands back the same operation, so the load count rises
// by one and not two.
TEST_F(SceneLoading, AsyncLoadAskedTwiceLoadsOnce) {
    const int loadsBefore = engine.scenes().loadCount();
    auto first = engine.scenes().LoadSceneAsync("GameScene");
    engine.Step(1.0f / 60);
    auto second = engine.scenes().LoadSceneAsync("GameScene");
    EXPECT_EQ(second, first) << "the load under way, not a new one";
    engine.RunFor(0.5f);
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(engine.scenes().loadCount(), loadsBefore + 1);
    EXPECT_EQ(engine.activeScene()->name(), "GameScene");
}

TEST_F(SceneLoading, SyncLoadOvertakesAHalfBuiltAsyncLoad) {
    auto operation = engine.scenes().LoadSceneAsync("GameScene");
    engine.Step(1.0f / 60);
    engine.scenes().LoadScene("Menu");
    // The overtaken operation stays unfinished, so a caller waiting for isDone alone would wait
    // for ever.
    EXPECT_FALSE(operation->isDone);
    engine.RunFor(0.2f);
    EXPECT_EQ(engine.activeScene()->name(), "Menu");
    // Searching back from position 0 finds the name only at the start of a line. The half-built
    // scene never woke, so its manager must have logged neither OnDisable nor OnDestroy.
    for (const std::string& line : gLog) EXPECT_EQ(line.rfind("GameScene", 0), std::string::npos) << line;
    // A new asynchronous load starts afresh.
    auto again = engine.scenes().LoadSceneAsync("GameScene");
    EXPECT_NE(again, operation);
    engine.RunFor(0.1f);
    EXPECT_TRUE(again->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "GameScene");
}

TEST_F(SceneLoading, TimeKeepsRunningAcrossScenes) {
    engine.time().timeScale = 0.5f;
    engine.RunFor(1.0f);
    engine.scenes().LoadScene("GameScene");
    // One second is 60 frames, and at half speed it adds 0.5 s of game time. Neither number is
    // reset by the load.
    EXPECT_EQ(engine.time().frameCount, 60);
    EXPECT_NEAR(engine.time().time, 0.5, 1e-5);
    EXPECT_EQ(engine.time().timeScale, 0.5f) << "scenes that want 1 set it themselves";
}

TEST(EngineFrame, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        float seenDelta = 0.0f;
        void FixedUpdate() override {
            ++fixed;
            seenDelta = time().deltaTime;
        }
    };
    Engine engine;
    engine.scenes().Register("s", [](Scene&) {});
    engine.scenes().LoadScene("s");
    auto& counter = engine.activeScene()->CreateGameObject("c").AddComponent<Counter>();
    // One second of game time holds 50 steps of 0.02 s, although 60 frames are run.
    engine.RunFor(1.0f);
    EXPECT_EQ(counter.fixed, 50);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f) << "FixedUpdate sees the fixed step";
    engine.time().timeScale = 0.0f;
    engine.RunFor(1.0f);
    EXPECT_EQ(counter.fixed, 50);
    engine.time().timeScale = 2.0f;
    // Half a second at double speed is one second of game time, so 50 more steps follow. The
    // frames come to 60 + 60 + 30 = 150, those at time scale 0 included.
    engine.RunFor(0.5f);
    EXPECT_EQ(counter.fixed, 100);
    EXPECT_EQ(engine.time().frameCount, 150);
    // Ten more steps need 0.2 s of game time, about 0.1 s of running, well inside the limit. The
    // next call's condition never holds, so it returns false when its time is up.
    EXPECT_TRUE(engine.RunUntil([&] { return counter.fixed >= 110; }, 10.0f));
    EXPECT_FALSE(engine.RunUntil([] { return false; }, 0.1f));
}

}  // namespace
}  // namespace wb
