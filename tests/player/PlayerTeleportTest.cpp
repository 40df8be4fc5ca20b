#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"
#include "player/HeroScene.h"
#include "player/PlayerController.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

// A hero that has run a little to the right (body facing +x) and stopped, ready to teleport.
struct TeleportScene : HeroScene {
    Vector3 before;
    double startedAt = 0.0;

    TeleportScene() {
        Build();
        Steer({1.0f, 0.0f});
        Frames(20);
        Steer({0.0f, 0.0f});
        Frame();
        before = hero->transform().position();
    }

    void Begin() {
        startedAt = now();
        player->Teleport();
    }
    // Runs frames until `seconds` have passed since Begin.
    void RunTo(const double seconds) {
        while (now() - startedAt < seconds) Frame();
    }
    float height() const { return hero->transform().position().y; }
    float bodyYaw() const { return YawOf(body->transform().forward()); }
};

TEST(PlayerTeleport, LandsOneTileFurtherAlongXAtTheStartHeightWithBodyYawZero) {
    TeleportScene s;
    ASSERT_NEAR(s.bodyYaw(), 90.0f, 0.01f);
    s.Begin();
    s.RunTo(4.72);
    EXPECT_FALSE(s.player->isTeleport);
    ExpectNear(s.hero->transform().position(), s.before + Vector3{100, 0, 0});
    EXPECT_FLOAT_EQ(s.height(), s.player->startYPos);
    EXPECT_NEAR(s.bodyYaw(), 0.0f, 0.01f);
    ExpectNear(s.body->transform().up(), Vector3::up());

    EXPECT_TRUE(s.hpCanvas->activeSelf());
    EXPECT_FALSE(s.teleportBG->gameObject().activeSelf());
    EXPECT_FALSE(s.flyTrail->gameObject().activeSelf());
    EXPECT_FALSE(s.portal->gameObject().activeSelf());
    EXPECT_FALSE(s.tpFlash->gameObject().activeSelf());
    // The smoke puffs where the hero lands, at its own height.
    EXPECT_TRUE(s.smoke->isPlaying());
    ExpectNear(s.smoke->transform().position(), {s.before.x + 100, 0.3f, s.before.z});
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isJumpDown"));
    EXPECT_TRUE(s.wingAnim->GetTrigger("isIdle"));

    s.RunTo(5.3);
    ExpectNear(s.wing->transform().localScale(), s.options.hero.wingScale);
    ExpectNear(s.hero->transform().position(), s.before + Vector3{100, 0, 0});
}

TEST(PlayerTeleport, TheShowFollowsItsTimetable) {
    TeleportScene s;
    const float y0 = s.player->startYPos;
    s.Steer({0.0f, 1.0f});
    s.Begin();

    // t = 0
    EXPECT_TRUE(s.player->isTeleport);
    EXPECT_FALSE(s.hpCanvas->activeSelf());
    EXPECT_TRUE(s.portal->isPlaying());
    ExpectNear(s.portal->transform().position(), {s.before.x, 0.1f, s.before.z});
    ExpectNear(s.rb->velocity, Vector3::zero());
    EXPECT_FLOAT_EQ(s.bodyAnim->GetFloat("x"), 0.0f);
    EXPECT_FLOAT_EQ(s.bodyAnim->GetFloat("z"), 0.0f);
    EXPECT_TRUE(s.teleportBG->gameObject().activeSelf());
    ExpectNear(s.teleportBG->transform().localScale(), Vector3::zero());
    EXPECT_TRUE(s.flyTrail->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.wingAnim->GetFloat("wingSpeed"), 5.0f);
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isJump"));

    s.RunTo(0.45);
    ExpectNear(s.wing->transform().localScale(), s.options.hero.wingScale * 1.5f);
    EXPECT_GT(s.height(), y0 + 4.0f);
    EXPECT_NEAR(s.bodyYaw(), 0.0f, 2.0f);

    // Half way through the double spin the body faces backwards.
    s.RunTo(0.9);
    EXPECT_GT(std::fabs(s.bodyYaw()), 90.0f);

    s.RunTo(1.2);
    // Up at the top, wings folded for the dive, the yaw turned to 0 before the double spin.
    EXPECT_NEAR(s.height(), y0 + 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.wingAnim->GetFloat("wingSpeed"), 1.0f);
    EXPECT_TRUE(s.wingAnim->GetTrigger("isDive"));

    // Two whole turns end where they began.
    s.RunTo(1.29);
    EXPECT_NEAR(s.bodyYaw(), 0.0f, 1.0f);

    s.RunTo(2.0);
    // Head down in the portal.
    EXPECT_NEAR(s.height(), y0 - 4.0f, 1e-3f);
    ExpectNear(s.body->transform().up(), Vector3::down(), 1e-3f);
    EXPECT_TRUE(s.tpFlash->isPlaying());
    ExpectNear(s.tpFlash->transform().position(), {s.before.x, 0.2f, s.before.z});
    // Nothing hurts and the stick does nothing during the show.
    s.player->GetDamage(50.0f, "Minion");
    EXPECT_FLOAT_EQ(s.stats->hp, 100.0f);

    s.RunTo(3.0);
    ExpectNear(s.body->transform().up(), Vector3::up());
    EXPECT_NEAR(s.bodyYaw(), 0.0f, 0.01f);
    EXPECT_GT(s.teleportBG->color.a, 0.2f);
    EXPECT_LT(s.teleportBG->color.a, 1.0f);

    s.RunTo(3.45);
    ExpectNear(s.hero->transform().position(), {s.before.x, y0 - 4.0f, s.before.z}, 1e-3f);
    s.RunTo(3.55);
    ExpectNear(s.hero->transform().position(), {s.before.x + 100, y0 - 4.0f, s.before.z}, 1e-3f);
    EXPECT_FLOAT_EQ(s.portal->transform().position().x, s.before.x + 100);
    EXPECT_FLOAT_EQ(s.teleportBG->color.a, 1.0f);
    ExpectNear(s.teleportBG->transform().localScale(), Vector3::one());

    // Out of the portal in a hop up to 4 above the ground, the cover clearing.
    float peak = s.height();
    while (s.now() - s.startedAt < 4.6) {
        s.Frame();
        peak = std::max(peak, s.height());
        if (s.now() - s.startedAt < 4.45) {
            EXPECT_TRUE(s.portal->gameObject().activeSelf());
        }
    }
    EXPECT_NEAR(peak, y0 + 4.0f, 1e-3f);
    EXPECT_LT(s.teleportBG->color.a, 0.5f);
    EXPECT_FALSE(s.portal->gameObject().activeSelf());
    EXPECT_FALSE(s.tpFlash->gameObject().activeSelf());
    EXPECT_TRUE(s.player->isTeleport);
    EXPECT_FALSE(s.hpCanvas->activeSelf());

    s.Steer({0.0f, 0.0f});
    s.RunTo(4.72);
    EXPECT_FALSE(s.player->isTeleport);
    ExpectNear(s.hero->transform().position(), s.before + Vector3{100, 0, 0});
}

TEST(PlayerTeleport, TheStickSteersAgainOnceTheHeroHasLanded) {
    TeleportScene s;
    s.Begin();
    s.RunTo(4.72);
    s.Steer({0.0f, 1.0f});
    s.Frame();
    ExpectNear(s.rb->velocity, {0, 0, 6});
    EXPECT_TRUE(s.bodyAnim->GetBool("isRunning"));
}

}  // namespace
}  // namespace wb::test
