#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PhysicsScene.h"
#include "platform/random/Random.h"

namespace wb {
namespace {

using test::Body;
using test::Log;

TEST(PhysicsCollision, EnterOnceWhileTouchingAndAgainAfterSeparating) {
    test::PhysicsScene ps;
    GameObject& ball = ps.Sphere("ball", {0.8f, 0, 0}, 0.5f, false, Body::Dynamic);
    ps.Sphere("wall", {0, 0, 0}, 0.5f, false, Body::None);

    EXPECT_EQ(ps.Step(), (Log{"ball hit wall", "wall hit ball"}));
    // Pushed flush against the wall and held there: still one contact.
    auto& rb = *ball.GetComponent<Rigidbody>();
    for (int i = 0; i < 5; ++i) {
        rb.velocity = {-1, 0, 0};
        EXPECT_EQ(ps.Step(), Log{}) << "step " << i;
    }
    EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-4f);

    rb.velocity = Vector3::zero();
    ball.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(ps.Step(), Log{});
    ball.transform().SetPosition({0.9f, 0, 0});
    EXPECT_EQ(ps.Step(), (Log{"ball hit wall", "wall hit ball"}));
}

// A collision is heard wherever a listener sits: on either object, or on the body whose child holds the
// collider. Where none sits the contact is still kept, so a listener that comes while they touch hears
// nothing of it, and hears the next.
struct HeardCollisionCase {
    const char* name;
    bool ballListens;
    bool wallListens;
    // The ball's collider hangs on a child; the ball's own object carries the body (and the listener).
    bool ballOnChild;
    Log expected;
};

class PhysicsHeardCollision : public ::testing::TestWithParam<HeardCollisionCase> {};

TEST_P(PhysicsHeardCollision, ReachesEveryListenerAndOnlyNewContacts) {
    const HeardCollisionCase& c = GetParam();
    test::PhysicsScene ps;
    GameObject& ball = ps.scene.CreateGameObject("ball");
    ball.transform().SetPosition({0.8f, 0, 0});
    test::PhysicsScene::AddBody(ball, Body::Dynamic);
    GameObject& volume = c.ballOnChild ? ps.scene.CreateGameObject("volume", &ball.transform()) : ball;
    volume.AddComponent<SphereCollider>().radius = 0.5f;
    GameObject& wall = ps.scene.CreateGameObject("wall");
    wall.AddComponent<SphereCollider>().radius = 0.5f;
    if (c.wallListens) wall.AddComponent<test::ContactLog>(ps.log);
    if (c.ballListens) ball.AddComponent<test::ContactLog>(ps.log);

    EXPECT_EQ(ps.Step(), c.expected);
    if (!c.ballListens) {
        ball.AddComponent<test::ContactLog>(ps.log);
        EXPECT_EQ(ps.Step(), Log{}) << "the contact began before the ball listened";
    }
    ball.transform().SetPosition({3, 0, 0});
    ps.Step();
    ball.transform().SetPosition({0.9f, 0, 0});
    const std::string wallSide = c.ballOnChild ? "wall hit volume" : "wall hit ball";
    Log again{"ball hit wall"};
    if (c.wallListens) again.push_back(wallSide);
    EXPECT_EQ(ps.Step(), again);
}

INSTANTIATE_TEST_SUITE_P(
    Listeners, PhysicsHeardCollision,
    ::testing::Values(HeardCollisionCase{"Both", true, true, false, {"ball hit wall", "wall hit ball"}},
                      HeardCollisionCase{"OnlyTheWall", false, true, false, {"wall hit ball"}},
                      HeardCollisionCase{"OnlyTheBodyOfAChildVolume", true, false, true, {"ball hit wall"}},
                      HeardCollisionCase{"NoOne", false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsCollision, CollisionDescribesTheOtherSide) {
    test::PhysicsScene ps;
    GameObject& ball = ps.Sphere("ball", {0.8f, 0, 0}, 0.5f, false, Body::Dynamic);
    GameObject& wall = ps.Box("wall", {0, 0, 0}, {1, 4, 4}, false, Body::None);
    ps.Step();

    const Collision& seenByBall = ball.GetComponent<test::ContactLog>()->last;
    EXPECT_EQ(seenByBall.collider, wall.GetComponent<Collider>());
    EXPECT_EQ(seenByBall.gameObject, &wall);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_NEAR(seenByBall.normal.x, 1.0f, 1e-5f) << "points from the wall toward the ball";
    EXPECT_NEAR(seenByBall.point.x, 0.5f, 1e-5f);

    const Collision& seenByWall = wall.GetComponent<test::ContactLog>()->last;
    EXPECT_EQ(seenByWall.collider, ball.GetComponent<Collider>());
    EXPECT_EQ(seenByWall.rigidbody, ball.GetComponent<Rigidbody>());
    EXPECT_NEAR(seenByWall.normal.x, -1.0f, 1e-5f);
}

// The level-up shock wave: a solid sphere whose radius grows from 0 to 8 each frame, pushing the enemies
// it reaches with a force of 3500 along the line from its centre.
TEST(PhysicsCollision, GrowingSphereHitsEachEnemyItReachesOnce) {
    test::PhysicsScene ps;
    GameObject& hero = ps.scene.CreateGameObject("hero");
    hero.AddComponent<Rigidbody>().isKinematic = true;
    auto& wave = hero.AddComponent<SphereCollider>();
    wave.radius = 0;
    auto& waveLog = hero.AddComponent<test::ContactLog>(ps.log);
    waveLog.onHit = [&](const Collision& hit) {
        if (!hit.gameObject->CompareTag("Enemy")) return;
        const Vector3 away =
            (hit.gameObject->transform().position() - hero.transform().position()).normalized();
        hit.rigidbody->AddForce(away * 3500.0f);
    };
    struct Enemy {
        const char* name;
        Vector3 position;
    };
    const Enemy enemies[] = {{"near", {3, 0, 0}}, {"middle", {0, 0, -6}}, {"far", {12, 0, 0}}};
    for (const Enemy& e : enemies) {
        GameObject& go = ps.Sphere(e.name, e.position, 0.5f, false, Body::Dynamic);
        go.tag = "Enemy";
        go.GetComponent<Rigidbody>()->mass = 2.0f;
        go.GetComponent<Rigidbody>()->drag = 0.0f;
    }

    Log hits;
    for (int frame = 0; frame < 20; ++frame) {
        wave.radius = 8.0f * static_cast<float>(frame + 1) / 20.0f;
        for (const std::string& line : ps.Step())
            if (line.rfind("hero", 0) == 0) hits.push_back(line + " at " + std::to_string(frame));
    }
    // Reached when radius + 0.5 comes within the contact offset of the distance: frame 6 (radius 2.8) for
    // the one at 3, frame 13 (5.6) for the one at 6. Each then flies off faster than the wave grows.
    EXPECT_EQ(hits, (Log{"hero hit near at 6", "hero hit middle at 13"}));

    // The force lands at the step after the hit: Δv = 3500·0.02/2 = 35 along the line, away from the hero.
    GameObject& late = ps.Sphere("late", {8.3f, 0, 0}, 0.5f, false, Body::Dynamic);
    late.tag = "Enemy";
    late.GetComponent<Rigidbody>()->mass = 2.0f;
    ps.Step();
    EXPECT_EQ(late.GetComponent<Rigidbody>()->velocity, Vector3::zero());
    ps.Step();
    EXPECT_NEAR(late.GetComponent<Rigidbody>()->velocity.x, 35.0f, 1e-3f);
    EXPECT_NEAR(late.GetComponent<Rigidbody>()->velocity.z, 0.0f, 1e-5f);
}

// The step tests two spheres from a packed copy of their centres and radii, and a pair with a box through
// the whole shapes. Either way a collision carries exactly the contact that ColliderShape::Contact finds
// for the colliders' world shapes, the earlier collider first (its side sees the normal reversed).
struct PackedContactCase {
    const char* name;
    // Places "a" (created first) and "b".
    std::function<void(test::PhysicsScene&)> place;
};

class PhysicsPackedContact : public ::testing::TestWithParam<PackedContactCase> {};

TEST_P(PhysicsPackedContact, CollisionCarriesTheShapesContact) {
    test::PhysicsScene ps;
    GetParam().place(ps);
    ps.world.engine.Step(0.0f);
    GameObject& a = *ps.scene.Find("a");
    GameObject& b = *ps.scene.Find("b");
    ShapeContact expected;
    ASSERT_TRUE(ColliderShape::Contact(a.GetComponent<Collider>()->worldShape(),
                                       b.GetComponent<Collider>()->worldShape(), PhysicsWorld::kContactOffset,
                                       expected));

    ASSERT_EQ(ps.Step(), (Log{"a hit b", "b hit a"}));
    const Collision& seenByA = a.GetComponent<test::ContactLog>()->last;
    const Collision& seenByB = b.GetComponent<test::ContactLog>()->last;
    EXPECT_EQ(seenByA.point, expected.point);
    EXPECT_EQ(seenByB.point, expected.point);
    EXPECT_EQ(seenByA.normal, -expected.normal);
    EXPECT_EQ(seenByB.normal, expected.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsPackedContact,
    ::testing::Values(
        PackedContactCase{"SpheresOverlapping",
                          [](test::PhysicsScene& ps) {
                              ps.Sphere("a", {0, 0, 0}, 0.5f, false, Body::Dynamic);
                              ps.Sphere("b", {0.7f, 0.1f, 0.3f}, 0.4f, false, Body::Dynamic);
                          }},
        PackedContactCase{"SpheresJustApartWithinTheOffset",
                          [](test::PhysicsScene& ps) {
                              ps.Sphere("a", {0, 0, 0}, 0.5f, false, Body::Dynamic);
                              ps.Sphere("b", {0, 0, 1.005f}, 0.5f, false, Body::None);
                          }},
        PackedContactCase{"SpheresOnOneCentre",
                          [](test::PhysicsScene& ps) {
                              ps.Sphere("a", {2, 0, 2}, 0.5f, false, Body::Kinematic);
                              ps.Sphere("b", {2, 0, 2}, 0.3f, false, Body::Dynamic);
                          }},
        PackedContactCase{"SphereOffCentreUnderAScaledParent",
                          [](test::PhysicsScene& ps) {
                              GameObject& pool = ps.scene.CreateGameObject("pool");
                              pool.transform().SetPosition({1, 0, -1});
                              pool.transform().SetLocalScale({2, 2, 2});
                              GameObject& a = ps.Sphere("a", {0, 0, 0}, 0.25f, false, Body::Dynamic);
                              a.transform().SetParent(&pool.transform(), false);
                              a.GetComponent<SphereCollider>()->center = {0, 0.25f, 0};
                              ps.Sphere("b", {1.6f, 0.5f, -1}, 0.5f, false, Body::None);
                          }},
        PackedContactCase{"SphereAgainstBox",
                          [](test::PhysicsScene& ps) {
                              ps.Sphere("a", {0, 1.2f, 0.3f}, 0.5f, false, Body::Dynamic);
                              ps.Box("b", {0, 0, 0}, {2, 1.6f, 2}, false, Body::None);
                          }},
        PackedContactCase{"TurnedBoxAgainstSphere",
                          [](test::PhysicsScene& ps) {
                              GameObject& a = ps.Box("a", {0, 0, 0}, {2, 1, 1}, false, Body::None);
                              a.transform().SetRotation(Quaternion::Euler(0, 30, 0));
                              ps.Sphere("b", {1.1f, 0, 0.4f}, 0.5f, false, Body::Dynamic);
                          }},
        PackedContactCase{"BoxAgainstBox",
                          [](test::PhysicsScene& ps) {
                              ps.Box("a", {0, 0, 0}, {1, 1, 1}, false, Body::Dynamic);
                              GameObject& b = ps.Box("b", {0.9f, 0.2f, 0}, {1, 1, 1}, false, Body::None);
                              b.transform().SetRotation(Quaternion::Euler(0, 45, 0));
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// The step walks the query grid for its pairs, or where the last step found bodies crowding, a grid of its
// own with cells about a body wide. Seeded kinematic trigger spheres, from small to wider than many cells
// (one wider than the whole field, which the grids keep apart), scattered or packed, meet exactly the
// pairs a scan of every two finds: Enter in the first step, Stay in the second (packed, from the fine
// grid), whatever the query grid's cells.
struct PairSearchCase {
    const char* name;
    float halfField;
    float queryCells;
};

class PhysicsPairSearch : public ::testing::TestWithParam<PairSearchCase> {};

TEST_P(PhysicsPairSearch, EveryTouchingPairMeetsOnce) {
    test::PhysicsScene ps;
    ps.physics.SetGridCellSize(GetParam().queryCells);
    const float half = GetParam().halfField;
    Random random(5);
    struct Ball {
        std::string name;
        Vector3 centre;
        float radius;
    };
    std::vector<Ball> balls;
    for (int i = 0; i < 150; ++i) {
        const float radius = i % 25 == 0 ? random.Range(2.0f, 6.0f) : random.Range(0.2f, 1.0f);
        balls.push_back({std::to_string(i),
                         {random.Range(-half, half), random.Range(-1.0f, 1.0f), random.Range(-half, half)},
                         radius});
    }
    balls.push_back({"huge", {0, 0, 0}, 45.0f});
    for (const Ball& ball : balls) ps.Sphere(ball.name, ball.centre, ball.radius, true, Body::Kinematic);

    auto expected = [&](const char* event) {
        Log log;
        for (size_t i = 0; i < balls.size(); ++i)
            for (size_t j = i + 1; j < balls.size(); ++j) {
                // The world's own test of two spheres, so a pair exactly at the limit agrees.
                ShapeContact contact;
                if (!ColliderShape::SphereContact(balls[i].centre, balls[i].radius, balls[j].centre,
                                                  balls[j].radius, 0.0f, contact) ||
                    contact.depth < 0.0f)
                    continue;
                log.push_back(balls[i].name + " " + event + " " + balls[j].name);
                log.push_back(balls[j].name + " " + event + " " + balls[i].name);
            }
        std::sort(log.begin(), log.end());
        return log;
    };
    for (const char* event : {"enter", "stay"}) {
        Log seen = ps.Step();
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, expected(event));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsPairSearch,
                         ::testing::Values(PairSearchCase{"Scattered", 20.0f, 4.0f},
                                           PairSearchCase{"ScatteredWideQueryCells", 20.0f, 16.0f},
                                           PairSearchCase{"Packed", 5.0f, 4.0f},
                                           PairSearchCase{"PackedSmallQueryCells", 5.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wb
