/*
 * Runs a real scene through fixed steps and checks how bodies gain speed, move, settle on the
 * plane y = 0 and push one another apart. The PhysicsBody fixture supplies one ball with gravity
 * switched off, while the ground and push tests build scenes of their own. Each test sets
 * velocities, forces or shapes first, runs one or more steps and only then reads positions and
 * velocities, because a queued force acts when a step runs. The expected numbers are worked out by
 * hand from a step of 0.02 s and, where no mass is set, a mass of 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "platform/math/Mathf.h"
#include "platform/random/Random.h"
#include "support/Expectations.h"

namespace wb {
namespace {

using test::Body;

constexpr float kStep = Time::fixedDeltaTime;

using test::ExpectNear;

// The members initialise in declaration order, so the scene must stay first, then the ball, then
// the reference to its body. The ball starts at height 10 to keep the ground out of tests that do
// not ask for it.
class PhysicsBody : public ::testing::Test {
protected:
    test::PhysicsScene ps;
    GameObject& ball = ps.Sphere("ball", {0, 10, 0}, 0.5f, false, Body::Dynamic);
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
};

struct ForceCase {
    ForceMode mode;
    Vector3 force;
    float mass;
    Vector3 expectedVelocity;
};

class PhysicsAddForce : public PhysicsBody, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsAddForce, LandsAtTheNextStepOnly) {
    const ForceCase& c = GetParam();
    rb.mass = c.mass;
    rb.AddForce(c.force, c.mode);
    EXPECT_EQ(rb.velocity, Vector3::zero()) << "nothing happens before the step";
    ps.Step();
    ExpectNear(rb.velocity, c.expectedVelocity, 1e-4f);
    // The position moves by the new velocity within the same step: a force of 3500 on mass 1 gives
    // speed 70 and a shift of 70 · 0.02 = 1.4. A step that moved the ball before updating its
    // speed would leave it at x = 0 here.
    ExpectNear(ball.transform().position(), Vector3(0, 10, 0) + c.expectedVelocity * kStep, 1e-4f);
    SCOPED_TRACE("a force is spent by the step that applies it");
    // With no drag and no gravity the speed must stay as it was; a force still queued would double
    // it, for example from 70 to 140.
    ps.Step();
    ExpectNear(rb.velocity, c.expectedVelocity, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsAddForce,
                         ::testing::Values(
                             // Force mode: Δv = F·0.02/m.
                             ForceCase{ForceMode::Force, {3500, 0, 0}, 1.0f, {70, 0, 0}},
                             ForceCase{ForceMode::Force, {0, 0, -3500}, 50.0f, {0, 0, -1.4f}},
                             ForceCase{ForceMode::Force, {100, 200, 0}, 2.0f, {1, 2, 0}},
                             // Impulse mode: Δv = F/m.
                             ForceCase{ForceMode::Impulse, {10, 0, 0}, 2.0f, {5, 0, 0}},
                             ForceCase{ForceMode::Impulse, {0, 3, -6}, 3.0f, {0, 1, -2}}));

// The two forces sum to 200 and give 200 · 0.02 = 4 on x, while the impulse skips the step length
// and gives its full 1 on z. Both modes therefore have to feed the same step without one replacing
// the other.
TEST_F(PhysicsBody, ForcesAddedBeforeOneStepAddUp) {
    rb.AddForce({100, 0, 0});
    rb.AddForce({100, 0, 0});
    rb.AddForce({0, 0, 1}, ForceMode::Impulse);
    ps.Step();
    ExpectNear(rb.velocity, {4, 0, 1});
}

// Both switches happen before any step runs, so the queue has to be emptied by the deactivation
// itself. A surviving force would show up as a speed of 70 on x.
TEST_F(PhysicsBody, ForcesAddedBeforeDeactivatingAreDropped) {
    rb.AddForce({3500, 0, 0});
    ball.SetActive(false);
    ball.SetActive(true);
    ps.Step();
    EXPECT_EQ(rb.velocity, Vector3::zero());
}

TEST_F(PhysicsBody, APooledBodyComesBackAtRest) {
    rb.velocity = {3, 0, 0};
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_EQ(rb.velocity, Vector3::zero());
    rb.velocity = {3, 0, 0};
    // Disabling only the component takes a different path from deactivating the object: the first
    // keeps the velocity, the second clears it.
    rb.SetEnabled(false);
    rb.SetEnabled(true);
    EXPECT_EQ(rb.velocity, Vector3(3, 0, 0)) << "switching the component alone keeps the speed";
}

TEST_F(PhysicsBody, GravityAndDragPerStep) {
    rb.useGravity = true;
    ps.Step();
    ExpectNear(rb.velocity, {0, -9.81f * kStep, 0}, 1e-5f);

    rb.useGravity = false;
    rb.velocity = {10, 0, 0};
    rb.drag = 5;
    ps.Step();
    // Drag divides the speed instead of subtracting from it: 10 / (1 + 5 · 0.02) = 9.0909. The
    // form 10 · (1 - 0.1) would give 9, well outside the tolerance.
    ExpectNear(rb.velocity, {10.0f / (1.0f + 5 * kStep), 0, 0}, 1e-4f);
}

TEST_F(PhysicsBody, KinematicBodyIsMovedByCodeOnly) {
    rb.isKinematic = true;
    rb.useGravity = true;
    rb.velocity = {5, 0, 0};
    // A force added while the body is kinematic must not be saved up for later. With unit mass it
    // would add 3500 · 0.02 = 70 to the kept speed of 5 in the first dynamic step.
    rb.AddForce({3500, 0, 0});
    ball.transform().SetPosition({0, -3, 0});  // below the ground
    // The centres are 0.3 apart and the radii add up to 1, so this dynamic sphere overlaps the
    // ball deeply. The ball must still not give way to it.
    ps.Sphere("pusher", {0.3f, -3, 0}, 0.5f, false, Body::Dynamic);
    ps.Steps(10);
    EXPECT_EQ(ball.transform().position(), Vector3(0, -3, 0));
    EXPECT_EQ(rb.velocity, Vector3(5, 0, 0));
    rb.isKinematic = false;
    ps.Step();
    EXPECT_NE(ball.transform().position(), Vector3(0, -3, 0)) << "the queued force did not survive";
    EXPECT_LT(rb.velocity.x, 70.0f);
}

struct FreezeCase {
    RigidbodyConstraints constraints;
    Vector3 velocity;
    // Only whether each component is zero matters here, not its size. A 1 stands for an axis that
    // stays free, a 0 for a frozen one.
    Vector3 expectedVelocity;
};

class PhysicsFrozenAxes : public PhysicsBody, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(PhysicsFrozenAxes, FrozenAxesNeitherMoveNorKeepSpeed) {
    const FreezeCase& c = GetParam();
    rb.useGravity = true;
    rb.constraints = c.constraints;
    rb.velocity = c.velocity;
    // This pushes on all three axes at once, so a frozen axis has to resist a force as well as its
    // starting speed. A free x axis ends at 1 + 100 · 0.02 = 3, which is why the checks below
    // compare against zero and not against the table's 1.
    rb.AddForce({100, 100, 100});
    ps.Steps(5);
    const Vector3 moved = ball.transform().position() - Vector3(0, 10, 0);
    EXPECT_EQ(rb.velocity.x == 0, c.expectedVelocity.x == 0);
    EXPECT_EQ(rb.velocity.y == 0, c.expectedVelocity.y == 0);
    EXPECT_EQ(rb.velocity.z == 0, c.expectedVelocity.z == 0);
    EXPECT_EQ(moved.x == 0, c.expectedVelocity.x == 0);
    EXPECT_EQ(moved.y == 0, c.expectedVelocity.y == 0);
    EXPECT_EQ(moved.z == 0, c.expectedVelocity.z == 0);
}

// The FreezeRotation row guards against a rotation flag being taken for a position flag: all three
// axes must go on moving.
INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsFrozenAxes,
    ::testing::Values(FreezeCase{RigidbodyConstraints::FreezePositionY, {1, 1, 1}, {1, 0, 1}},
                      FreezeCase{
                          RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                          {1, 1, 1},
                          {0, 1, 0}},
                      FreezeCase{RigidbodyConstraints::FreezeRotation, {1, 1, 1}, {1, 1, 1}},
                      FreezeCase{RigidbodyConstraints::FreezeAll, {1, 1, 1}, {0, 0, 0}}));

TEST_F(PhysicsBody, FrozenAxisIsNotPushed) {
    rb.constraints = RigidbodyConstraints::FreezePositionX;
    ps.Sphere("other", {0.5f, 10, 0}, 0.5f, false, Body::Dynamic);
    ps.Step();
    EXPECT_EQ(ball.transform().position().x, 0.0f);
    // The overlap is 1 - 0.5 = 0.5. Since the ball cannot move along x, the other sphere travels
    // the whole distance, from 0.5 to 1.0, instead of half of it.
    EXPECT_NEAR(ps.scene.Find("other")->transform().position().x, 1.0f, 1e-4f) << "the other takes the push";
}

// Bodies with gravity come to rest with their lowest solid point on y = 0.
struct GroundCase {
    const char* name;
    std::function<void(GameObject&)> shape;
    float restingHeight;  // of the body's own position
};

class PhysicsGround : public ::testing::TestWithParam<GroundCase> {};

// The body is added directly and not through AddBody, which would switch gravity off. Two seconds
// are plenty for the drop from height 3, as free fall covers about 19.6 in that time.
TEST_P(PhysicsGround, RestsOnThePlane) {
    test::PhysicsScene ps;
    GameObject& body = ps.scene.CreateGameObject("body");
    body.transform().SetPosition({2, 3, -1});
    GetParam().shape(body);
    auto& rb = body.AddComponent<Rigidbody>();
    ps.world.engine.RunFor(2.0f);
    EXPECT_NEAR(body.transform().position().y, GetParam().restingHeight, 1e-4f);
    EXPECT_EQ(rb.velocity.y, 0.0f);
    EXPECT_NEAR(body.transform().position().x, 2.0f, 1e-5f);
    // A shove downward is cancelled at the plane too.
    rb.velocity = {0, -50, 0};
    ps.Step();
    EXPECT_NEAR(body.transform().position().y, GetParam().restingHeight, 1e-4f);
    EXPECT_EQ(rb.velocity.y, 0.0f);
}

// Each height is the distance from the object's position down to its lowest solid point.
// OffsetCentre has its sphere's bottom at 2 - 0.5 = 1.5 above the position, so the position itself
// rests at -1.5. On the child case the foot reaches 1 + 0.25 = 1.25 down, past the body's own 0.5.
// Without a solid collider the position itself stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsGround,
    ::testing::Values(
        GroundCase{"Sphere", [](GameObject& go) { go.AddComponent<SphereCollider>().radius = 0.5f; }, 0.5f},
        GroundCase{"ScaledSphere",
                   [](GameObject& go) {
                       go.AddComponent<SphereCollider>().radius = 0.5f;
                       go.transform().SetLocalScale({1, 3, 1});
                   },
                   1.5f},
        GroundCase{"TallBox",
                   [](GameObject& go) {
                       go.AddComponent<BoxCollider>().size = {1, 2, 1};
                   },
                   1.0f},
        GroundCase{"TiltedBox",
                   [](GameObject& go) {
                       go.AddComponent<BoxCollider>();
                       go.transform().SetEulerAngles({0, 0, 45});
                   },
                   std::sqrt(2.0f) / 2},
        GroundCase{"OffsetCentre",
                   [](GameObject& go) {
                       auto& sphere = go.AddComponent<SphereCollider>();
                       sphere.radius = 0.5f;
                       sphere.center = {0, 2, 0};
                   },
                   -1.5f},
        GroundCase{"LowestOfTwoOnAChild",
                   [](GameObject& go) {
                       go.AddComponent<SphereCollider>().radius = 0.5f;
                       GameObject& foot = go.scene().CreateGameObject("foot", &go.transform());
                       foot.transform().SetLocalPosition({0, -1, 0});
                       foot.AddComponent<SphereCollider>().radius = 0.25f;
                       // A trigger reaching lower does not hold the body up.
                       auto& sensor = go.AddComponent<SphereCollider>();
                       sensor.isTrigger = true;
                       sensor.radius = 3.0f;
                   },
                   1.25f},
        GroundCase{"NoSolidCollider",
                   [](GameObject& go) { go.AddComponent<SphereCollider>().isTrigger = true; }, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsPush, OverlappingBodiesPartByInverseMass) {
    test::PhysicsScene ps;
    GameObject& light = ps.Sphere("light", {0, 0, 0}, 0.5f, false, Body::Dynamic);
    GameObject& heavy = ps.Sphere("heavy", {0.6f, 0, 0}, 0.5f, false, Body::Dynamic);
    // The share of each body is its inverse mass over the sum of both: 1 / (1 + 1/3) = 3/4 for the
    // light one, and the remaining quarter, 0.1, for the heavy one.
    heavy.GetComponent<Rigidbody>()->mass = 3.0f;
    ps.Step();
    // Depth 0.4: the light one takes three quarters of it.
    EXPECT_NEAR(light.transform().position().x, -0.3f, 1e-4f);
    EXPECT_NEAR(heavy.transform().position().x, 0.7f, 1e-4f);
}

TEST(PhysicsPush, StaticAndKinematicCollidersHoldTheirPlace) {
    test::PhysicsScene ps;
    GameObject& wall = ps.Box("wall", {0, 0, 0}, {1, 1, 1}, false, Body::None);
    GameObject& post = ps.Sphere("post", {0, 0, 5}, 0.5f, false, Body::Kinematic);
    GameObject& a = ps.Sphere("a", {0.7f, 0, 0}, 0.5f, false, Body::Dynamic);
    GameObject& b = ps.Sphere("b", {0, 0, 5.5f}, 0.5f, false, Body::Dynamic);
    ps.Step();
    EXPECT_EQ(wall.transform().position(), Vector3::zero());
    EXPECT_EQ(post.transform().position(), Vector3(0, 0, 5));
    // The box reaches 0.5 from its centre and the sphere's radius is 0.5, so they just touch at x
    // = 1.0; the sphere is moved the full 0.3.
    ExpectNear(a.transform().position(), {1.0f, 0, 0});
    ExpectNear(b.transform().position(), {0, 0, 6.0f});
}

TEST(PhysicsPush, ApproachingSpeedIsTakenOutAndMomentumKept) {
    test::PhysicsScene ps;
    GameObject& a = ps.Sphere("a", {0, 0, 0}, 0.5f, false, Body::Dynamic);
    // The spheres begin 0.05 short of touching, and 6 · 0.02 = 0.12 of travel closes that gap
    // within the single step, so the contact is met by the movement and not by the starting
    // positions.
    GameObject& b = ps.Sphere("b", {1.05f, 0, 0}, 0.5f, false, Body::Dynamic);
    auto& rbA = *a.GetComponent<Rigidbody>();
    auto& rbB = *b.GetComponent<Rigidbody>();
    rbA.velocity = {6, 0, 0};
    rbB.mass = 2;
    ps.Step();
    // They meet and move on together: momentum 6 shared by mass 3.
    EXPECT_NEAR(rbA.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(rbB.velocity.x, 2.0f, 1e-4f);
}

TEST(PhysicsPush, CrowdFallingOnOneSpotSpreadsOutAndRests) {
    test::PhysicsScene ps;
    // The fixed seed gives the same crowd on every run. All start heights are at least the radius,
    // 0.5, so no sphere begins below the plane.
    Random random(7);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 30; ++i) {
        const Vector3 at(random.Range(-0.3f, 0.3f), random.Range(0.5f, 3.0f), random.Range(-0.3f, 0.3f));
        GameObject& go =
            ps.Sphere(std::string("c").append(std::to_string(i)), at, 0.5f, false, Body::Dynamic);
        go.GetComponent<Rigidbody>()->useGravity = true;
        go.GetComponent<Rigidbody>()->drag = 2.0f;
        crowd.push_back(&go);
    }
    ps.world.engine.RunFor(5.0f);
    float worstOverlap = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_GE(crowd[i]->transform().position().y, 0.5f - 1e-4f);
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            const float gap =
                Vector3::Distance(crowd[i]->transform().position(), crowd[j]->transform().position());
            // Two spheres of radius 0.5 overlap by 1 minus the distance of their centres. The
            // value is negative for separated pairs, and starting from 0 keeps those from
            // counting.
            worstOverlap = std::max(worstOverlap, 1.0f - gap);
        }
    }
    EXPECT_LT(worstOverlap, 0.05f);
}

// Many separate overlapping pairs in one step: each must be parted and slowed exactly once, however the
// passes order them, for counts below, at and past any grouping of the contacts.
class PhysicsManyPairs : public testing::TestWithParam<int> {};

TEST_P(PhysicsManyPairs, EveryPairPartsAndStopsClosing) {
    test::PhysicsScene ps;
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    for (int i = 0; i < GetParam(); ++i) {
        // Rows far enough apart that no two pairs touch; depth 0.4 each.
        const Vector3 at(static_cast<float>(i % 10) * 5.0f, 0, static_cast<float>(i / 10) * 5.0f);
        GameObject& a = ps.Sphere("a" + std::to_string(i), at, 0.5f, false, Body::Dynamic);
        GameObject& b = ps.Sphere("b" + std::to_string(i), at + Vector3(0.6f, 0, 0), 0.5f, false, Body::Dynamic);
        a.GetComponent<Rigidbody>()->velocity = {1, 0, 0};
        pairs.emplace_back(&a, &b);
    }
    ps.Step();
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a->name);
        // The distance is compared and not the positions, because each pair also drifts along x
        // with its speed while it is being parted.
        EXPECT_NEAR(Vector3::Distance(a->transform().position(), b->transform().position()), 1.0f, 1e-4f);
        // The closing speed shared out: equal masses move on together at half of it.
        EXPECT_NEAR(a->GetComponent<Rigidbody>()->velocity.x, 0.5f, 1e-4f);
        EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity.x, 0.5f, 1e-4f);
    }
}

// The counts sit just below, at and above 16, on either side of 32, and one past 256, besides a
// lone pair, so that a leftover group after full ones is covered too.
INSTANTIATE_TEST_SUITE_P(Counts, PhysicsManyPairs, testing::Values(1, 15, 16, 17, 31, 33, 100, 257));

}  // namespace
}  // namespace wb
