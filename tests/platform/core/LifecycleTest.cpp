/*
 * Checks when component hooks run and in what order, by attaching recorders that write into one
 * log and comparing the log after each step. Creating, activating and enabling take effect at
 * once, while Start, the updates, pause reports and destruction wait for a frame. Tests often
 * clear the log between steps, so that a comparison covers only what followed. The later tests
 * build object trees from templates, load a scene whose Awake creates more objects, and look
 * objects and components up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "support/TestScene.h"

namespace wb {
namespace {

using Log = std::vector<std::string>;

// Writes every hook it receives into a shared log, prefixed with its label.
class Recorder : public Component {
public:
    // The log is held by pointer and not owned, so it must outlive the component, its teardown
    // included.
    Recorder(Log& log, std::string label) : log(&log), label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    // The note comes before the callback, so whatever the callback sets off shows up in the log
    // after this hook. OnDisable does the same.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override {
        Note("OnDisable");
        if (onDisable) onDisable();
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnObjectDeactivated() override { Note("OnObjectDeactivated"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    // Optional callbacks that let a test change the scene from inside a hook; an empty one is
    // skipped.
    std::function<void()> onUpdate;
    std::function<void()> onDisable;

private:
    void Note(const char* hook) { log->push_back(label + "." + hook); }
    Log* log;
    std::string label;
};

class ComponentLifecycle : public ::testing::Test {
protected:
    Log log;  // declared first: the scene's teardown still writes OnDisable and OnDestroy into it
    test::TestScene world;
    // Initialised from world, so it has to be declared after it.
    Scene& scene = *world.scene;
};

TEST_F(ComponentLifecycle, ApplicationPauseReachesLiveComponentsAtTheStartOfTheNextFrame) {
    scene.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    GameObject& off = scene.CreateGameObject("off");
    off.AddComponent<Recorder>(log, "off");
    off.SetActive(false);
    // Gets Start out of the way before the log is cleared. Two frames of 0.005 s add up to 0.01 s,
    // short of the 0.02 s fixed step, so no FixedUpdate appears in the result.
    world.Frame(0.005f);
    log.clear();

    world.engine.SetApplicationPaused(true);
    world.engine.SetApplicationPaused(true);  // already paused: no second report
    world.engine.SetApplicationPaused(false);
    EXPECT_TRUE(log.empty()) << "nothing runs outside a frame";
    world.Frame(0.005f);
    // Both changes are delivered in order, although they cancelled each other out before the frame
    // began. The inactive object hears neither.
    EXPECT_EQ(log, (Log{"a.Pause", "a.Resume", "a.Update", "a.LateUpdate"}));
    EXPECT_FALSE(world.engine.isApplicationPaused());
}

TEST_F(ComponentLifecycle, HooksRunInOrderThroughAFrameAndDestroy) {
    GameObject& go = scene.CreateGameObject("a");
    go.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));

    // 0.02 s is exactly one fixed step.
    world.Frame(0.02f);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    log.clear();
    scene.Destroy(go);
    EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
    // A frame of no length still runs Update and LateUpdate, but adds no time for a fixed step, so
    // FixedUpdate is absent.
    world.Frame(0.0f);
    EXPECT_EQ(log, (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 0);
}

TEST_F(ComponentLifecycle, InactiveObjectAwakesAtFirstActivation) {
    GameObject& go = scene.CreateGameObject("a");
    // Deactivated before the component is added; on an active object AddComponent would run Awake
    // and OnEnable straight away.
    go.SetActive(false);
    go.AddComponent<Recorder>(log, "a");
    world.Frames(3);
    EXPECT_TRUE(log.empty());

    go.SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnObjectDeactivated", "a.OnEnable"}))
        << "Awake runs once";
}

TEST_F(ComponentLifecycle, DeactivatingAParentDisablesTheSubtree) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.transform());
    GameObject& offChild = scene.CreateGameObject("off", &parent.transform());
    parent.AddComponent<Recorder>(log, "p");
    child.AddComponent<Recorder>(log, "c");
    // Switched off before its recorder is added, so that recorder never awakes and "o" appears in
    // none of the logs below.
    offChild.SetActive(false);
    auto& offRecorder = offChild.AddComponent<Recorder>(log, "o");
    auto& disabled = child.AddComponent<Recorder>(log, "d");
    disabled.SetEnabled(false);
    log.clear();

    parent.SetActive(false);
    // The parent's OnDisable comes before its children are handled and its OnObjectDeactivated
    // after them, so the child's entries sit between the two. The "d" recorder was already
    // disabled and reports only the deactivation.
    EXPECT_EQ(log, (Log{"p.OnDisable", "c.OnDisable", "c.OnObjectDeactivated", "d.OnObjectDeactivated",
                        "p.OnObjectDeactivated"}))
        << "OnDisable only for enabled components; every awake one hears that its object went away";
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf is the object's own switch, which the parent leaves alone. That is how
    // reactivating the parent brings this child back but not the one switched off by itself.
    EXPECT_TRUE(child.activeSelf());

    log.clear();
    parent.SetActive(true);
    // Reactivation does not touch the enabled flag either, so "d" stays silent.
    EXPECT_EQ(log, (Log{"p.OnEnable", "c.OnEnable"}));
    EXPECT_FALSE(offChild.activeInHierarchy());
    EXPECT_FALSE(offRecorder.isActiveAndEnabled());
}

// A pooled enemy hides its dash lane from its own OnDisable while the whole enemy goes inactive: the lane's
// components must still hear it, or they would stay live on an inactive object.
TEST_F(ComponentLifecycle, AChildHiddenFromItsParentsOnDisableIsDisabledToo) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& lane = scene.CreateGameObject("lane", &parent.transform());
    auto& laneRecorder = lane.AddComponent<Recorder>(log, "lane");
    auto& hider = parent.AddComponent<Recorder>(log, "p");
    log.clear();

    hider.onDisable = [&lane] { lane.SetActive(false); };
    parent.SetActive(false);
    // The lane reports once, from the nested SetActive call, and is not reported again when the
    // parent's own deactivation carries on.
    EXPECT_EQ(log,
              (Log{"p.OnDisable", "lane.OnDisable", "lane.OnObjectDeactivated", "p.OnObjectDeactivated"}));
    EXPECT_FALSE(laneRecorder.isActiveAndEnabled());

    log.clear();
    hider.onDisable = nullptr;
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"p.OnEnable"})) << "the lane stays hidden until shown";
}

TEST_F(ComponentLifecycle, StartRunsOnceBeforeTheFirstUpdateEvenWhenEnabledLater) {
    GameObject& go = scene.CreateGameObject("a");
    auto& recorder = go.AddComponent<Recorder>(log, "a");
    recorder.SetEnabled(false);
    world.Frames(2);
    // Awake and OnEnable ran inside AddComponent, before the component was disabled. Start is left
    // pending, not cancelled.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}))
        << "disabled before its first frame: no Start";

    log.clear();
    recorder.SetEnabled(true);
    world.Frame(0.0f);
    // Switching off and on between frames repeats OnDisable and OnEnable, but must not bring a
    // second Start.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    world.Frame(0.0f);
    EXPECT_EQ(log, (Log{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
                        "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifecycle, ObjectsCreatedDuringUpdateWaitForTheNextFrame) {
    GameObject& spawner = scene.CreateGameObject("spawner");
    auto& recorder = spawner.AddComponent<Recorder>(log, "s");
    recorder.onUpdate = [&] {
        recorder.onUpdate = nullptr;
        scene.CreateGameObject("late").AddComponent<Recorder>(log, "n");
    };
    world.Frame(0.0f);
    // The new object awakes in the middle of s.Update, yet gets neither Start nor LateUpdate in
    // this frame.
    EXPECT_EQ(log,
              (Log{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));

    log.clear();
    world.Frame(0.0f);
    // Pending Starts run before any Update, so n.Start comes ahead of s.Update even though the
    // spawner is older. Within Update and LateUpdate the older object goes first.
    EXPECT_EQ(log, (Log{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(ComponentLifecycle, DestroyingAParentTakesItsChildrenAtTheEndOfTheFrame) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.transform());
    parent.AddComponent<Recorder>(log, "p");
    child.AddComponent<Recorder>(log, "c");
    world.Frame(0.0f);
    log.clear();

    // The child is destroyed both directly and through its parent, and must still report only
    // once.
    scene.Destroy(child);
    scene.Destroy(parent);
    EXPECT_TRUE(parent.transform().Find("child")) << "still there until the frame ends";
    world.Frame(0.0f);
    // The parent goes first although the child was marked first, and both OnDisable calls come
    // before either OnDestroy.
    EXPECT_EQ(log, (Log{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                        "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 0);
}

TEST_F(ComponentLifecycle, TemplateBuildsTheWholeTreeBeforeAnyAwake) {
    // An Awake that looks for a sibling component must find it even if the sibling was added later.
    struct NeedsSibling : Component {
        bool sawRecorder = false;
        void Awake() override { sawRecorder = gameObject().GetComponent<Recorder>() != nullptr; }
    };
    const Template prefab("enemy", [&](Scene& s) -> GameObject& {
        GameObject& root = s.CreateGameObject("enemy");
        // Added ahead of the Recorder on purpose: if Awake ran as each component was added, the
        // lookup would find nothing.
        root.AddComponent<NeedsSibling>();
        root.AddComponent<Recorder>(log, "r");
        s.CreateGameObject("body", &root.transform()).AddComponent<Recorder>(log, "b");
        return root;
    });
    GameObject& parent = scene.CreateGameObject("pool");
    parent.transform().SetPosition({10, 0, 0});

    GameObject& copy = prefab.Instantiate(scene, {1, 2, 3}, Quaternion::Euler(0, 90, 0), &parent.transform());
    EXPECT_TRUE(copy.GetComponent<NeedsSibling>()->sawRecorder);
    // Once the tree is complete, each object gets Awake and OnEnable together, root before child.
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_NEAR(copy.transform().position().x, 1.0f, 1e-5f) << "position is in world space";
    // The parent stands at x = 10, so world x = 1 is 1 - 10 = -9 in local space.
    EXPECT_NEAR(copy.transform().localPosition().x, -9.0f, 1e-5f);
    EXPECT_NEAR(copy.transform().eulerAngles().y, 90.0f, 1e-3f);

    GameObject& second = prefab.Instantiate(scene);
    EXPECT_NE(&second, &copy) << "every instantiate builds a fresh tree";
}

// Instantiating with only a parent takes the pose set in the builder as local to that parent,
// unlike the overload above that is given a world position.
TEST(SceneBuild, TemplateUnderAParentKeepsItsAuthoredLocalPose) {
    test::TestScene world;
    const Template tilted("effect", [](Scene& s) -> GameObject& {
        GameObject& root = s.CreateGameObject("effect");
        root.transform().SetLocalPosition({0, 1, 0});
        root.transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
        return root;
    });
    GameObject& holder = world.scene->CreateGameObject("holder");
    holder.transform().SetPosition({10, 0, 5});

    GameObject& child = tilted.Instantiate(*world.scene, &holder.transform());
    EXPECT_EQ(child.transform().localPosition(), Vector3(0, 1, 0));
    // The holder's (10, 0, 5) plus the authored (0, 1, 0); the holder is not rotated.
    EXPECT_EQ(child.transform().position(), Vector3(10, 1, 5));
    // The authored -90 degrees reads back as 270, which is the same turn.
    EXPECT_NEAR(child.transform().localEulerAngles().x, 270.0f, 1e-3f);

    GameObject& root = tilted.Instantiate(*world.scene);
    // Without a parent the local pose is also the world pose.
    EXPECT_EQ(root.transform().position(), Vector3(0, 1, 0));
}

TEST(SceneBuild, AwakeCanInstantiateAndEveryAwakeRunsBeforeTheFirstFrame) {
    // The shape of a pool filling itself when the scene loads: its Awake instantiates copies, which awake
    // at once, and parks them inactive.
    static Log log;
    log.clear();
    struct Copy : Component {
        void Awake() override { log.push_back("copy.Awake"); }
        void Start() override { log.push_back("copy.Start"); }
    };
    struct Pool : Component {
        Template copy{"copy", [](Scene& s) -> GameObject& {
                          GameObject& go = s.CreateGameObject("copy");
                          go.AddComponent<Copy>();
                          return go;
                      }};
        std::vector<GameObject*> copies;
        void Awake() override {
            log.push_back("pool.Awake");
            for (int i = 0; i < 2; ++i) {
                // The copy awakes inside this call, which puts both copy.Awake entries between
                // pool.Awake and user.Awake.
                Copy* made = copy.InstantiateAs<Copy>(scene(), &transform());
                // Parked before any frame has run, so Start stays pending for as long as the copy
                // is inactive.
                made->gameObject().SetActive(false);
                copies.push_back(&made->gameObject());
            }
        }
    };
    struct User : Component {
        void Awake() override { log.push_back("user.Awake"); }
        void Start() override {
            // Start may rely on the pool being full, because it runs in the first frame, after the
            // Awake calls made while loading.
            const auto* pool = scene().FindObjectOfType<Pool>();
            log.push_back("user.Start sees " + std::to_string(pool->copies.size()));
        }
    };
    Engine engine;
    engine.scenes().Register("Game", [](Scene& s) {
        s.CreateGameObject("pool").AddComponent<Pool>();
        s.CreateGameObject("user").AddComponent<User>();
    });
    engine.scenes().LoadScene("Game");
    // Loading alone runs the Awakes, in the order the objects were created and before any Step.
    EXPECT_EQ(log, (Log{"pool.Awake", "copy.Awake", "copy.Awake", "user.Awake"}));
    engine.Step(1.0f / 60);
    EXPECT_EQ(log, (Log{"pool.Awake", "copy.Awake", "copy.Awake", "user.Awake", "user.Start sees 2"}))
        << "parked copies do not start";
}

TEST_F(ComponentLifecycle, FindsObjectsAndComponents) {
    GameObject& a = scene.CreateGameObject("hero");
    // Shares its name with the first object but is inactive, so the searches below can show
    // whether they count it.
    GameObject& hidden = scene.CreateGameObject("hero");
    hidden.SetActive(false);
    GameObject& wing = scene.CreateGameObject("wing", &a.transform());
    GameObject& tip = scene.CreateGameObject("tip", &wing.transform());
    auto& r1 = a.AddComponent<Recorder>(log, "1");
    auto& r2 = tip.AddComponent<Recorder>(log, "2");
    hidden.AddComponent<Recorder>(log, "3");
    a.tag = "Player";

    EXPECT_EQ(scene.Find("hero"), &a);
    EXPECT_EQ(scene.Find("nobody"), nullptr);
    // The path is relative to the transform it is called on, one name per level.
    EXPECT_EQ(a.transform().Find("wing/tip"), &tip.transform());
    EXPECT_EQ(a.transform().GetChild(0).gameObject().name, "wing");
    // The search includes the object itself and goes down more than one level, since "tip" is a
    // grandchild.
    EXPECT_EQ(a.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&r1, &r2}));
    // The upward search begins at the object itself: "tip" finds its own recorder, while "wing"
    // has none and reaches the one on its parent.
    EXPECT_EQ(tip.GetComponentInParent<Recorder>(), &r2);
    EXPECT_EQ(wing.GetComponentInParent<Recorder>(), &r1);
    // Inactive objects are left out unless the argument is true, which brings in the third
    // recorder.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 3u);
    EXPECT_TRUE(a.CompareTag("Player"));
}

TEST_F(ComponentLifecycle, ChildrenKeepTheirOrder) {
    GameObject& root = scene.CreateGameObject("root");
    for (const char* name : {"a", "b", "c"}) scene.CreateGameObject(name, &root.transform());
    // Moving "c" from index 2 to 0 shifts "a" and "b" back by one place and keeps their order.
    root.transform().GetChild(2).SetSiblingIndex(0);
    std::string order;
    for (Transform* child : root.transform().Children()) order += child->gameObject().name;
    EXPECT_EQ(order, "cab");
}

}  // namespace
}  // namespace wb
