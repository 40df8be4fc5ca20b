/*
 * Records which callbacks two colliders receive as they overlap, stay together, part, leave the
 * world or change their settings, and compares the log of each fixed step with an exact list. The
 * comparison covers order as well as content: the collider created first is told first. The
 * PhysicsTrigger fixture holds a moving trigger and a fixed solid sphere, while the rule and
 * filter tests build their own pairs. Steps depend on one another, since an Enter, Stay or Exit
 * follows from whether the pair was already meeting in the step before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "PhysicsScene.h"

namespace wb {
namespace {

using test::Body;
using test::Log;

// A kinematic trigger "bullet" and a static solid "enemy", far apart to begin with. The bullet was
// created first, so its side of each event comes first.
class PhysicsTrigger : public ::testing::Test {
protected:
    test::PhysicsScene ps;
    GameObject& bullet = ps.Sphere("bullet", {-5, 0, 0}, 0.5f, true, Body::Kinematic);
    GameObject& enemy = ps.Sphere("enemy", {0, 0, 0}, 0.5f, false, Body::None);

    void MoveBullet(float x) { bullet.transform().SetPosition({x, 0, 0}); }
    // Builds the pair of entries one event should leave, for example "bullet enter enemy" followed
    // by "enemy enter bullet" for "enter".
    static Log Both(const std::string& what) {
        if (what.empty()) return {};
        return {"bullet " + what + " enemy", "enemy " + what + " bullet"};
    }
};

TEST_F(PhysicsTrigger, EnterOnceStayEveryStepExitWhenParting) {
    EXPECT_EQ(ps.Step(), Log{});
    // Both radii are 0.5, so the spheres meet while their centres are at most 1 apart: 0.8 is
    // inside, and the later 1.2 is outside.
    MoveBullet(-0.8f);
    EXPECT_EQ(ps.Step(), Both("enter"));
    EXPECT_EQ(ps.Step(), Both("stay"));
    MoveBullet(0.2f);  // still inside, moved by code
    EXPECT_EQ(ps.Step(), Both("stay"));
    EXPECT_EQ(ps.Step(), Both("stay"));
    MoveBullet(1.2f);
    EXPECT_EQ(ps.Step(), Both("exit"));
    EXPECT_EQ(ps.Step(), Log{});
}

TEST_F(PhysicsTrigger, StayComesOncePerFixedStepNotPerFrame) {
    MoveBullet(0);
    // This step uses up the Enter, so that the frame below produces nothing but Stays.
    ps.Step();
    ps.log.clear();
    ps.world.Frame(0.1f);  // five fixed steps in one frame
    // Five steps of 0.02 s fit into 0.1 s, and each tells both sides: 5 · 2 = 10 entries.
    EXPECT_EQ(ps.log.size(), 10u);
    ps.log.clear();
    ps.world.Frame(0.01f);  // half a step: no physics
    EXPECT_TRUE(ps.log.empty());
}

TEST_F(PhysicsTrigger, TouchingSurfacesCountAsInside) {
    // The distance equals the sum of the radii exactly, so the overlap test has to include
    // equality. One thousandth further out already counts as parted.
    MoveBullet(-1.0f);
    EXPECT_EQ(ps.Step(), Both("enter"));
    MoveBullet(-1.001f);
    EXPECT_EQ(ps.Step(), Both("exit"));
}

// Each way of taking a collider out of the world while it overlaps, and of bringing it back.
struct LeaveCase {
    const char* name;
    // Called with false to take the object out and with true to put it back.
    std::function<void(GameObject&, bool)> setPresent;
};

class PhysicsTriggerLeave : public PhysicsTrigger, public ::testing::WithParamInterface<LeaveCase> {};

// Leaving the world differs from moving apart: the pair is forgotten without an Exit, and because
// it is forgotten, the return raises an Enter and not a Stay.
TEST_P(PhysicsTriggerLeave, NoExitWhenLeavingAndNewEnterWhenBackInside) {
    const auto& setPresent = GetParam().setPresent;
    MoveBullet(0);
    EXPECT_EQ(ps.Step(), Both("enter"));
    EXPECT_EQ(ps.Step(), Both("stay"));

    setPresent(enemy, false);
    EXPECT_EQ(ps.Step(), Log{}) << "no Exit on either side";
    EXPECT_EQ(ps.Step(), Log{});
    setPresent(enemy, true);
    EXPECT_EQ(ps.Step(), Both("enter"));
    EXPECT_EQ(ps.Step(), Both("stay"));

    // The same from the other side, and back within one frame: still a fresh Enter.
    setPresent(bullet, false);
    setPresent(bullet, true);
    EXPECT_EQ(ps.Step(), Both("enter"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsTriggerLeave,
    ::testing::Values(LeaveCase{"Deactivate", [](GameObject& go, bool on) { go.SetActive(on); }},
                      LeaveCase{"DisableCollider",
                                [](GameObject& go, bool on) { go.GetComponent<Collider>()->SetEnabled(on); }},
                      LeaveCase{"DeactivateParent",
                                [](GameObject& go, bool on) {
                                    // Moves the object under a holder once, then
                                    // switches the holder.
                                    Transform* holder = go.transform().parent();
                                    // The parent is null on the first call, which creates the
                                    // holder; later calls find it and merely switch it. Bullet and
                                    // enemy each get a holder of their own, so switching one does
                                    // not take the other out.
                                    if (!holder) {
                                        holder = &go.scene().CreateGameObject("holder").transform();
                                        go.transform().SetParent(holder);
                                    }
                                    holder->gameObject().SetActive(on);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The bullet passes through the spot while the enemy is inactive and is away again before it
// returns. An overlap that existed only during the absence must leave no trace.
TEST_F(PhysicsTrigger, LeavingWhileOutsideAndComingBackOutsideIsSilent) {
    enemy.SetActive(false);
    MoveBullet(0);
    EXPECT_EQ(ps.Step(), Log{});
    MoveBullet(5);
    enemy.SetActive(true);
    EXPECT_EQ(ps.Step(), Log{});
}

TEST_F(PhysicsTrigger, DestroyedWhileInsideSendsNoExit) {
    MoveBullet(0);
    ps.Step();
    ps.scene.Destroy(enemy);
    EXPECT_EQ(ps.Step(), Both("stay")) << "a destroy takes effect at the end of the frame";
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(ps.Step(), Log{});
    // Only the bullet's collider remains registered, so the destroyed one has left the world's
    // count and not merely gone quiet.
    EXPECT_EQ(ps.physics.colliderCount(), 1);
}

TEST_F(PhysicsTrigger, CallbackDeactivatingTheOtherDropsTheRestOfTheEvent) {
    // The bullet hears the event first, so this runs before the enemy's side is delivered. Whether
    // a collider is still present therefore has to be checked before each single delivery, not
    // once for the pair.
    bullet.GetComponent<test::ContactLog>()->onEnter = [](Collider& other) {
        other.gameObject().SetActive(false);
    };
    MoveBullet(0);
    EXPECT_EQ(ps.Step(), Log{"bullet enter enemy"}) << "the enemy's side is skipped once it left";
    EXPECT_EQ(ps.Step(), Log{});
    enemy.SetActive(true);
    EXPECT_EQ(ps.Step(), Log{"bullet enter enemy"}) << "back inside: a new Enter, and out again";
}

TEST_F(PhysicsTrigger, CallbackDeactivatingItselfStopsItsLaterEvents) {
    GameObject& second = ps.Sphere("second", {0, 0, 0}, 0.5f, false, Body::None);
    // The bullet now overlaps two colliders, which would give four entries. Its first Enter
    // removes it, so the enemy's side of that pair and both sides of the pair with the second
    // sphere are dropped.
    bullet.GetComponent<test::ContactLog>()->onEnter = [&](Collider&) { bullet.SetActive(false); };
    MoveBullet(0);
    EXPECT_EQ(ps.Step(), Log{"bullet enter enemy"}) << "nothing is delivered for a collider that left";
    // The enemy and the second sphere are still registered; only the bullet has gone.
    EXPECT_EQ(ps.physics.colliderCount(), 2);
    (void)second;
}

TEST_F(PhysicsTrigger, SwitchingToTriggerAtRunTimeStartsEvents) {
    // Both solid, bullet kinematic: no trigger, no collision, nobody pushed.
    bullet.GetComponent<Collider>()->isTrigger = false;
    MoveBullet(0.3f);
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(bullet.transform().position().x, 0.3f);

    // It is enough for either side to be a trigger. The spheres already overlap, so the Enter
    // comes without any movement.
    enemy.GetComponent<Collider>()->isTrigger = true;
    EXPECT_EQ(ps.Step(), Both("enter"));
    EXPECT_EQ(ps.Step(), Both("stay"));
    // The overlap remains but the pair no longer qualifies for trigger events. That counts as
    // parting and sends an Exit, unlike disabling the collider, which sends none.
    enemy.GetComponent<Collider>()->isTrigger = false;
    EXPECT_EQ(ps.Step(), Both("exit"));
}

TEST_F(PhysicsTrigger, ResizingAtRunTimeEntersAndExits) {
    auto& trigger = *bullet.GetComponent<SphereCollider>();
    // The centres are 3 apart and the enemy's radius is 0.5. A trigger radius of 2.6 reaches 3.1
    // and enters; 2.4 reaches only 2.9 and exits. Moving the centre by 0.5 cuts the distance to
    // 2.5, which is inside again.
    MoveBullet(-3);
    EXPECT_EQ(ps.Step(), Log{});
    trigger.radius = 2.6f;
    EXPECT_EQ(ps.Step(), Both("enter"));
    trigger.radius = 2.4f;
    EXPECT_EQ(ps.Step(), Both("exit"));
    trigger.center = {0.5f, 0, 0};  // local centre shifted toward the enemy
    EXPECT_EQ(ps.Step(), Both("enter"));
}

TEST_F(PhysicsTrigger, NoEventsWithoutAnyRigidbody) {
    // The enemy has no body, so disabling the bullet's leaves the pair with none. The overlap is
    // not remembered as a meeting in the meantime, which is why enabling the body later raises an
    // Enter and not a Stay.
    bullet.GetComponent<Rigidbody>()->SetEnabled(false);
    MoveBullet(0);
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(ps.Step(), Log{});
    bullet.GetComponent<Rigidbody>()->SetEnabled(true);
    EXPECT_EQ(ps.Step(), Both("enter"));
}

TEST_F(PhysicsTrigger, EventsReachEveryComponentIncludingDisabledOnes) {
    test::Log extra;
    // This second listener writes to a log of its own, so its entry cannot be confused with that
    // of the enabled one on the same object.
    auto& off = enemy.AddComponent<test::ContactLog>(extra);
    off.SetEnabled(false);
    MoveBullet(0);
    ps.Step();
    EXPECT_EQ(extra, Log{"enemy enter bullet"});
}

TEST_F(PhysicsTrigger, ChildColliderUsesTheParentsBody) {
    // The bullet's body moves to a parent; the trigger on the child still counts as attached.
    GameObject& holder = ps.scene.CreateGameObject("holder");
    holder.AddComponent<Rigidbody>().isKinematic = true;
    // The bullet's own body has to be out of the way, or the search for the attached body would
    // end there and not reach the parent.
    bullet.GetComponent<Rigidbody>()->SetEnabled(false);
    bullet.transform().SetParent(&holder.transform());
    EXPECT_EQ(bullet.GetComponent<Collider>()->attachedRigidbody(), holder.GetComponent<Rigidbody>());
    holder.transform().SetPosition({5, 0, 0});  // bullet now at x = 0
    EXPECT_EQ(ps.Step(), Both("enter"));
}

TEST(PhysicsTriggerOnChild, TheBodysObjectHearsItsChildVolumeToo) {
    // An enemy whose attack volume hangs on a child: the enemy's own script must see what enters it.
    test::PhysicsScene ps;
    GameObject& enemy = ps.scene.CreateGameObject("enemy");
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    enemy.AddComponent<test::ContactLog>(ps.log);
    GameObject& volume = ps.Sphere("volume", {0, 0, 0}, 1.0f, true, Body::None);
    volume.transform().SetParent(&enemy.transform());
    ps.Sphere("hero", {0.5f, 0, 0}, 0.5f, false, Body::None);

    // The collider's own object hears the event first, then the object that carries its body, then
    // the other side. The hero is told about the volume, the collider it actually touched, and not
    // about the enemy above it.
    EXPECT_EQ(ps.Step(), (Log{"volume enter hero", "enemy enter hero", "hero enter volume"}));
    EXPECT_EQ(ps.Step(), (Log{"volume stay hero", "enemy stay hero", "hero stay volume"}));
}

TEST_F(PhysicsTrigger, ColliderFindsABodyGainedByReparentingAnAncestor) {
    // The bullet sits under a plain holder; then the holder itself is moved under a body.
    GameObject& holder = ps.scene.CreateGameObject("holder");
    GameObject& carrier = ps.scene.CreateGameObject("carrier");
    carrier.AddComponent<Rigidbody>().isKinematic = true;
    bullet.GetComponent<Rigidbody>()->SetEnabled(false);
    bullet.transform().SetParent(&holder.transform());
    // Asking before the move matters: a lookup that remembered this null result, or refreshed it
    // only when the bullet's own parent changed, would fail the second query.
    EXPECT_EQ(bullet.GetComponent<Collider>()->attachedRigidbody(), nullptr);
    holder.transform().SetParent(&carrier.transform());
    EXPECT_EQ(bullet.GetComponent<Collider>()->attachedRigidbody(), carrier.GetComponent<Rigidbody>());
}

// Which pairs raise trigger events and which a collision: at least one trigger and one body for the
// first, two solid colliders and a non-kinematic body for the second.
struct PairRuleCase {
    bool firstTrigger;
    Body firstBody;
    bool secondTrigger;
    Body secondBody;
    const char* expected;  // "", "enter" or "hit"
};

class PhysicsPairRules : public ::testing::TestWithParam<PairRuleCase> {};

// The spheres overlap by half a unit from the start, so a single step decides the outcome. The
// same word is expected on both sides, with "a" first because it is created first.
TEST_P(PhysicsPairRules, FirstStepOfOverlap) {
    const PairRuleCase& c = GetParam();
    test::PhysicsScene ps;
    ps.Sphere("a", {0, 0, 0}, 0.5f, c.firstTrigger, c.firstBody);
    ps.Sphere("b", {0.5f, 0, 0}, 0.5f, c.secondTrigger, c.secondBody);
    const std::string what = c.expected;
    const Log expected = what.empty() ? Log{} : Log{"a " + what + " b", "b " + what + " a"};
    EXPECT_EQ(ps.Step(), expected);
}

// Two pairs of rows mark the borders: a trigger needs a body on just one side, whichever it is,
// while two solid colliders need one that is dynamic, so kinematic against kinematic or static
// stays silent.
INSTANTIATE_TEST_SUITE_P(Table, PhysicsPairRules,
                         ::testing::Values(PairRuleCase{true, Body::None, false, Body::None, ""},
                                           PairRuleCase{true, Body::None, true, Body::None, ""},
                                           PairRuleCase{true, Body::Kinematic, false, Body::None, "enter"},
                                           PairRuleCase{true, Body::None, false, Body::Kinematic, "enter"},
                                           PairRuleCase{false, Body::Dynamic, true, Body::None, "enter"},
                                           PairRuleCase{true, Body::Kinematic, true, Body::Kinematic,
                                                        "enter"},
                                           PairRuleCase{false, Body::None, false, Body::None, ""},
                                           PairRuleCase{false, Body::Kinematic, false, Body::None, ""},
                                           PairRuleCase{false, Body::Kinematic, false, Body::Kinematic, ""},
                                           PairRuleCase{false, Body::Dynamic, false, Body::None, "hit"},
                                           PairRuleCase{false, Body::Kinematic, false, Body::Dynamic, "hit"},
                                           PairRuleCase{false, Body::Dynamic, false, Body::Dynamic, "hit"}));

TEST(PhysicsPairRulesSameBody, CollidersOfOneBodyNeverMeet) {
    test::PhysicsScene ps;
    GameObject& body = ps.Sphere("body", {0, 0, 0}, 0.5f, false, Body::Dynamic);
    auto& sensor = body.AddComponent<SphereCollider>();
    sensor.isTrigger = true;
    // The child is created without a body and takes on the parent's through SetParent. Two solid
    // spheres and a trigger then share one spot under a single body, and any pair among them would
    // log something or push.
    GameObject& child = ps.Sphere("child", {0, 0, 0}, 0.5f, false, Body::None);
    child.transform().SetParent(&body.transform());
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(body.transform().position(), Vector3::zero()) << "not pushed by its own parts";
}

// The layer matrix and IgnoreCollision filter triggers and collisions alike.
struct FilterCase {
    const char* name;
    std::function<void(PhysicsWorld&, Collider&, Collider&, bool)> setBlocked;
};

class PhysicsFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PhysicsFilter, BlockedPairsRaiseNothingAndAreNotPushed) {
    test::PhysicsScene ps;
    GameObject& a = ps.Sphere("a", {0, 0, 0}, 0.5f, true, Body::Kinematic);
    GameObject& b = ps.Sphere("b", {0.2f, 0, 0}, 0.5f, false, Body::None);
    GameObject& c = ps.Sphere("c", {5, 0, 0}, 0.5f, false, Body::Dynamic);
    GameObject& d = ps.Sphere("d", {5.5f, 0, 0}, 0.5f, false, Body::Dynamic);
    // Both pairs run across layers 6 and 7, so the layer variant blocks them with one matrix
    // entry, while the ignore variant needs a call for each pair.
    a.layer = 6;
    b.layer = 7;
    c.layer = 6;
    d.layer = 7;
    auto& colA = *a.GetComponent<Collider>();
    auto& colB = *b.GetComponent<Collider>();
    auto& colC = *c.GetComponent<Collider>();
    auto& colD = *d.GetComponent<Collider>();

    EXPECT_EQ(ps.Step(), (Log{"a enter b", "b enter a", "c hit d", "d hit c"}));
    GetParam().setBlocked(ps.physics, colA, colB, true);
    GetParam().setBlocked(ps.physics, colC, colD, true);
    EXPECT_EQ(ps.Step(), (Log{"a exit b", "b exit a"})) << "a pair that stops meeting parts";
    // The first step pushed these two apart, so they are put back into overlap. Otherwise the
    // silence below would prove nothing about the filter.
    c.transform().SetPosition({5, 0, 0});
    d.transform().SetPosition({5.5f, 0, 0});
    EXPECT_EQ(ps.Step(), Log{});
    EXPECT_EQ(d.transform().position().x, 5.5f) << "not pushed apart";

    GetParam().setBlocked(ps.physics, colA, colB, false);
    GetParam().setBlocked(ps.physics, colC, colD, false);
    // The trigger pair has to enter anew because it was parted by the block, and the solid pair
    // still overlaps since nothing pushed it meanwhile.
    EXPECT_EQ(ps.Step(), (Log{"a enter b", "b enter a", "c hit d", "d hit c"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsFilter,
    ::testing::Values(FilterCase{"LayerMatrix",
                                 [](PhysicsWorld& world, Collider& first, Collider& second, bool blocked) {
                                     // The matrix holds whether two layers may meet, the opposite
                                     // of blocked, hence the negation.
                                     world.SetLayerCollision(first.gameObject().layer,
                                                             second.gameObject().layer, !blocked);
                                 }},
                      FilterCase{"IgnoreCollision",
                                 [](PhysicsWorld& world, Collider& first, Collider& second, bool blocked) {
                                     world.IgnoreCollision(first, second, blocked);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsFilterDetails, LayerMatrixIsSymmetricAndPerPair) {
    PhysicsWorld world;
    world.SetLayerCollision(6, 9, false);
    EXPECT_FALSE(world.GetLayerCollision(6, 9));
    EXPECT_FALSE(world.GetLayerCollision(9, 6));
    // Pairs that were not set keep the default, which lets them meet, even when they share a layer
    // with the blocked pair.
    EXPECT_TRUE(world.GetLayerCollision(6, 6));
    EXPECT_TRUE(world.GetLayerCollision(9, 0));
}

TEST(PhysicsFilterDetails, IgnoreCollisionSurvivesDisableAndOnlyThatPair) {
    test::PhysicsScene ps;
    GameObject& enemy = ps.Sphere("enemy", {0, 0, 0}, 0.5f, false, Body::Dynamic);
    GameObject& hero = ps.Sphere("hero", {0.5f, 0, 0}, 0.5f, false, Body::Kinematic);
    ps.physics.IgnoreCollision(*enemy.GetComponent<Collider>(), *hero.GetComponent<Collider>());
    EXPECT_EQ(ps.Step(), Log{});
    enemy.SetActive(false);
    enemy.SetActive(true);
    EXPECT_EQ(ps.Step(), Log{}) << "a pooled enemy keeps ignoring the hero";
    // A new neighbour overlapping the enemy from the other side shows that the enemy still
    // collides, and that only the pairing with the hero is switched off.
    ps.Sphere("other", {-0.5f, 0, 0}, 0.5f, false, Body::None);
    EXPECT_EQ(ps.Step(), (Log{"enemy hit other", "other hit enemy"}));
}

// Heard only on Enter: the pair's Stays are not made while nothing listens to them, yet a Stay listener
// added meanwhile, between steps or from inside the Enter, hears the very next step's Stay, and the pair
// still counts as touching (no second Enter).
class EnterNote : public Component {
public:
    // The callback may be empty; it is tested before each call, so a plain recorder can be made by
    // passing nullptr.
    EnterNote(Log& log, std::function<void()> onEnter) : log(&log), onEnter(std::move(onEnter)) {}
    void OnTriggerEnter(Collider& other) override {
        log->push_back(gameObject().name + " enter " + other.gameObject().name);
        if (onEnter) onEnter();
    }

private:
    Log* log;
    std::function<void()> onEnter;
};

class StayNote : public Component {
public:
    explicit StayNote(Log& log) : log(&log) {}
    // Overriding only the Stay callback keeps the two kinds of listener apart, so a test decides
    // exactly when the first Stay listener appears.
    void OnTriggerStay(Collider& other) override {
        log->push_back(gameObject().name + " stay " + other.gameObject().name);
    }

private:
    Log* log;
};

struct LateListenerCase {
    const char* name;
    bool fromInsideEnter;
};

class PhysicsLateStayListener : public ::testing::TestWithParam<LateListenerCase> {};

TEST_P(PhysicsLateStayListener, HearsTheNextStayAndNoSecondEnter) {
    test::PhysicsScene ps;
    // The objects are put together by hand because the scene's Sphere helper attaches a
    // ContactLog, which listens to Stay from the start and would defeat the test.
    GameObject& bullet = ps.scene.CreateGameObject("bullet");
    bullet.AddComponent<SphereCollider>().isTrigger = true;
    test::PhysicsScene::AddBody(bullet, Body::Kinematic);
    GameObject& enemy = ps.scene.CreateGameObject("enemy");
    enemy.transform().SetPosition({0.5f, 0, 0});
    enemy.AddComponent<SphereCollider>();
    const bool fromInside = GetParam().fromInsideEnter;
    bullet.AddComponent<EnterNote>(ps.log, [&] {
        // The listener is added while the Enter is still being delivered. The check for an
        // existing one keeps a repeated Enter from adding a second, which would double the Stay
        // entries.
        if (fromInside && !bullet.GetComponent<StayNote>()) bullet.AddComponent<StayNote>(ps.log);
    });
    enemy.AddComponent<EnterNote>(ps.log, nullptr);

    EXPECT_EQ(ps.Step(), (Log{"bullet enter enemy", "enemy enter bullet"}));
    if (!fromInside) {
        EXPECT_EQ(ps.Step(), Log{}) << "nobody listens to the stay yet";
        bullet.AddComponent<StayNote>(ps.log);
    }
    // Only the bullet carries a Stay listener, so one entry appears per step. An Enter in this log
    // would mean the pair had been forgotten while nobody listened.
    EXPECT_EQ(ps.Step(), Log{"bullet stay enemy"});
    EXPECT_EQ(ps.Step(), Log{"bullet stay enemy"});
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsLateStayListener,
                         ::testing::Values(LateListenerCase{"BetweenSteps", false},
                                           LateListenerCase{"FromInsideTheEnter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wb
