#include "platform/core/ComponentHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestScene.h"

namespace wb {
namespace {

using Log = std::vector<std::string>;

class NoHooks : public Component {};
class UpdateOnly : public Component {
public:
    void Update() override {}
};
// Inherits an override it does not repeat.
class UpdateInherited : public UpdateOnly {};
class StayOnly : public Component {
public:
    void OnTriggerStay(Collider&) override {}
};
// Overrides that cannot be seen from outside still count: a call too many is harmless, a missed one not.
class PrivateLateUpdate : public Component {
private:
    void LateUpdate() override {}
};
class CollisionAndFixed : public Component {
public:
    void FixedUpdate() override {}
    void OnCollisionEnter(const Collision&) override {}
};

TEST(CoreComponentHooks, AClassCountsTheHooksItOrAnAncestorOverrides) {
    using namespace ComponentHook;
    EXPECT_EQ(detail::HooksOverriddenBy<NoHooks>(), 0);
    EXPECT_EQ(detail::HooksOverriddenBy<UpdateOnly>(), Update);
    EXPECT_EQ(detail::HooksOverriddenBy<UpdateInherited>(), Update);
    EXPECT_EQ(detail::HooksOverriddenBy<StayOnly>(), TriggerStay);
    EXPECT_EQ(detail::HooksOverriddenBy<PrivateLateUpdate>(), LateUpdate);
    EXPECT_EQ(detail::HooksOverriddenBy<CollisionAndFixed>(), FixedUpdate | CollisionEnter);
}

// Base of probes that note the frame hooks they override, as "<name> <hook>".
class Probe : public Component {
public:
    Log* log = nullptr;
    std::string name;
};
class FixedProbe : public Probe {
public:
    void FixedUpdate() override { log->push_back(name + " fixed"); }
};
class UpdateProbe : public Probe {
public:
    void Update() override { log->push_back(name + " update"); }
};
class LateProbe : public Probe {
public:
    void LateUpdate() override { log->push_back(name + " late"); }
};
class AllProbe : public Probe {
public:
    void FixedUpdate() override { log->push_back(name + " fixed"); }
    void Update() override { log->push_back(name + " update"); }
    void LateUpdate() override { log->push_back(name + " late"); }
};
// Adds an updating component to its own object in its first Update: that one waits for the next frame.
class Spawner : public Component {
public:
    Log* log = nullptr;
    void Update() override {
        if (spawned) return;
        spawned = true;
        auto& late = gameObject().AddComponent<AllProbe>();
        late.log = log;
        late.name = "spawned";
    }
    bool spawned = false;
};

template <typename T>
T& AddProbe(Scene& scene, Log& log, const std::string& name) {
    auto& probe = scene.CreateGameObject(name).AddComponent<T>();
    probe.log = &log;
    probe.name = name;
    return probe;
}

// Each pass walks only the components that have its hook, in creation order, skipping none of them
// whatever sits between, and a component made during a pass joins every pass from the next frame on.
TEST(CoreComponentHooks, PassesKeepCreationOrderAndNewcomersWaitForTheNextFrame) {
    Log log;
    test::TestScene world;
    Scene& scene = *world.scene;
    AddProbe<UpdateProbe>(scene, log, "a");
    scene.CreateGameObject("quiet").AddComponent<NoHooks>();
    AddProbe<AllProbe>(scene, log, "b");
    AddProbe<LateProbe>(scene, log, "c");
    AddProbe<FixedProbe>(scene, log, "d");
    scene.CreateGameObject("spawner").AddComponent<Spawner>().log = &log;
    AddProbe<UpdateProbe>(scene, log, "e");

    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, (Log{"b fixed", "d fixed", "a update", "b update", "e update", "b late", "c late"}));
    log.clear();
    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, (Log{"b fixed", "d fixed", "spawned fixed", "a update", "b update", "e update",
                        "spawned update", "b late", "c late", "spawned late"}));
}

// Destroyed components leave every pass at the end of their frame; the others keep their order.
TEST(CoreComponentHooks, DestroyedComponentsLeaveEveryPass) {
    Log log;
    test::TestScene world;
    Scene& scene = *world.scene;
    AddProbe<AllProbe>(scene, log, "a");
    AllProbe& doomed = AddProbe<AllProbe>(scene, log, "b");
    AddProbe<AllProbe>(scene, log, "c");
    world.Frame(Time::fixedDeltaTime);
    scene.Destroy(doomed.gameObject());
    world.Frame(0.0f);
    log.clear();
    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, (Log{"a fixed", "c fixed", "a update", "c update", "a late", "c late"}));
}

// Notes the contacts it hears.
class StayListener : public Component {
public:
    Log* log = nullptr;
    void OnTriggerEnter(Collider& other) override { log->push_back("enter " + other.gameObject().name); }
    void OnTriggerStay(Collider& other) override { log->push_back("stay " + other.gameObject().name); }
};

// An object whose components hear no contacts gains a listener while a trigger pair of it goes on: the
// listener hears the pair's next Stay, as it would have had it been there from the start.
TEST(CoreComponentHooks, AListenerAddedDuringAContactHearsItsNextStay) {
    Log log;
    test::TestScene world;
    Scene& scene = *world.scene;
    GameObject& volume = scene.CreateGameObject("volume");
    volume.AddComponent<SphereCollider>().isTrigger = true;
    volume.AddComponent<NoHooks>();
    GameObject& mover = scene.CreateGameObject("mover");
    mover.AddComponent<Rigidbody>().useGravity = false;
    mover.AddComponent<SphereCollider>();
    world.Frame(Time::fixedDeltaTime);
    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(volume.componentHooks(), 0);

    volume.AddComponent<StayListener>().log = &log;
    world.Frame(Time::fixedDeltaTime);
    EXPECT_EQ(log, Log{"stay mover"});
}

}  // namespace
}  // namespace wb
