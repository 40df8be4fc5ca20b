#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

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

}  // namespace
}  // namespace wb
