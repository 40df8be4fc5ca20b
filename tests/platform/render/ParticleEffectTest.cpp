/*
 * Drives particle effects through a real engine and scene, frame by frame, and checks when they
 * emit, finish, freeze and clear. Each test takes a fresh fixture, sets an effect's values, starts
 * it with Play or by activating its object, steps the engine, and then reads the effect's state
 * and live particles. Nothing moves between steps, so expected counts and times follow from the
 * number of frames run. Values are mostly set before the first step, because that is when the
 * opening burst appears.
 */
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "support/TestScene.h"

namespace {

// Sixty steps make one second, so frame counts in the tests convert directly to effect time.
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so no effect, clock or random state carries over
// between them.
class RenderParticles : public ::testing::Test {
protected:
    // An effect that waits for Play(): most tests set their values first.
    wb::ParticleEffect& MakeEffect(const char* name = "effect") {
        wb::GameObject& go = engine.activeScene()->CreateGameObject(name);
        // The object is inactive while the component is added, so playOnAwake can be cleared
        // before the effect wakes. On an active object it would start playing at once.
        go.SetActive(false);
        auto& effect = go.AddComponent<wb::ParticleEffect>();
        effect.playOnAwake = false;
        go.SetActive(true);
        return effect;
    }

    // Counts whole steps, for checks that must land on an exact frame; RunFor takes seconds
    // instead.
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }

    wb::test::TestScene world;
    // Refers into world, so world must stay declared first: members are initialised in declaration
    // order.
    wb::Engine& engine = world.engine;
};

// One second of emission, then half a second for the last particles to die: 90 frames at 60 per second.
TEST_F(RenderParticles, NonLoopingEffectStopsItselfAfterDurationPlusLifetime) {
    auto& effect = MakeEffect();
    effect.duration = 1.0f;
    effect.startLifetime = 0.5f;
    EXPECT_FALSE(effect.isPlaying());
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());

    // 59 frames are about 0.983 s, just short of the duration; the 60th reaches 1 s and ends
    // emission. Likewise frame 89 is still playing and frame 90, at 1.5 s, is the last.
    Frames(59);
    EXPECT_TRUE(effect.isEmitting());
    Frames(1);
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_TRUE(effect.isPlaying());
    Frames(29);
    EXPECT_TRUE(effect.isPlaying());
    Frames(1);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_FALSE(effect.isAlive());
}

TEST_F(RenderParticles, LongerStartLifetimeKeepsItPlayingLonger) {
    auto& effect = MakeEffect();
    effect.duration = 1.0f;
    effect.Play();
    effect.startLifetime = 3.0f;  // set after Play, as the freezing skill does with a pooled effect
    // The end is duration plus the current lifetime, 1 + 3 = 4 s, so 3.9 s is still inside and
    // another 0.1 s reaches it.
    engine.RunFor(3.9f, kFrame);
    EXPECT_TRUE(effect.isPlaying());
    engine.RunFor(0.1f, kFrame);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(RenderParticles, LoopingEffectPlaysUntilStopped) {
    auto& effect = MakeEffect();
    effect.loop = true;
    effect.duration = 0.5f;
    effect.burstCount = 2;
    // With no steady rate, only bursts add particles, and a 10 s lifetime outlasts the run, so the
    // count is the total emitted. Cycles begin at 0, 0.5, 1 and 1.5 s: four bursts of 2 make 8.
    effect.emissionRate = 0.0f;
    effect.startLifetime = 10.0f;
    effect.Play();
    engine.RunFor(2.0f, kFrame);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.particleCount(), 2 * 4) << "one burst per cycle, four cycles begun";

    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_EQ(effect.particleCount(), 8) << "stopping lets the live particles fade out";
    EXPECT_TRUE(effect.isAlive());
    // The run ended on a cycle boundary, so the next burst would be due about now if Stop had not
    // ended the loop.
    Frames(1);
    EXPECT_EQ(effect.particleCount(), 8) << "no new burst after Stop";
    // Passing true also removes the live particles at once instead of letting them fade.
    effect.Stop(true);
    EXPECT_EQ(effect.particleCount(), 0);
}

TEST_F(RenderParticles, PlayWhilePlayingKeepsTheCycleAndPlayAfterStopRestartsIt) {
    auto& effect = MakeEffect();
    effect.duration = 1.0f;
    effect.Play();
    Frames(30);
    effect.Play();
    // 30 frames are 0.5 s; a second Play that restarted the cycle would read 0 here.
    EXPECT_NEAR(effect.playbackTime(), 0.5f, 1e-4f);
    effect.Stop();
    effect.Play();
    EXPECT_FLOAT_EQ(effect.playbackTime(), 0.0f);
    EXPECT_TRUE(effect.isEmitting());
}

TEST_F(RenderParticles, EmitsTheBurstAndTheRateAndRespectsTheCap) {
    struct Case {
        const char* what;
        int burst;
        float rate;
        int maxParticles;
        int expected;
    };
    const Case cases[] = {
        {"burst only", 5, 0.0f, 100, 5},
        {"rate only", 0, 12.0f, 100, 12},
        {"both", 5, 12.0f, 100, 17},
        {"capped", 5, 12.0f, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& effect = MakeEffect(c.what);
        effect.duration = 1.0f;
        // Particles outlive the 2 s run, so the count equals everything emitted. Running past the
        // 1 s duration also shows emission ends: a rate of 12 gives 12, not 24.
        effect.startLifetime = 5.0f;
        effect.burstCount = c.burst;
        effect.emissionRate = c.rate;
        effect.maxParticles = c.maxParticles;
        effect.Play();
        engine.RunFor(2.0f, kFrame);
        EXPECT_EQ(effect.particleCount(), c.expected);
    }
}

TEST_F(RenderParticles, ParticlesCarryTheStartValuesLeaveInTheConeAndDieAtTheirLifetime) {
    auto& effect = MakeEffect();
    effect.transform().SetPosition({3, 1, -2});
    effect.transform().SetEulerAngles({-90, 0, 0});  // forward turned to point up
    effect.burstCount = 50;
    effect.emissionRate = 0.0f;
    effect.startLifetime = 0.5f;
    effect.startSpeed = 4.0f;
    effect.startSize = 0.3f;
    effect.startColor = wb::Color(1, 0.5f, 0, 1);
    effect.shapeAngle = 20.0f;
    effect.Play();
    Frames(1);

    ASSERT_EQ(effect.particleCount(), 50);
    const wb::Vector3 up = effect.transform().forward();
    // Guards the angle check below: the cone is measured around this axis, so it must really point
    // up.
    ASSERT_NEAR(up.y, 1.0f, 1e-5f);
    for (const wb::Particle& p : effect.particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 4.0f, 1e-4f);
        EXPECT_LE(wb::Vector3::Angle(up, p.velocity), 20.0f + 1e-3f);
        EXPECT_EQ(p.color, effect.startColor);
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        // At speed 4 one frame covers about 0.067 units, so the bound mainly shows that particles
        // start near the effect's world position, not the origin.
        EXPECT_LT(wb::Vector3::Distance(p.position, {3, 1, -2}), 1.0f);
    }
    engine.RunFor(0.5f, kFrame);
    EXPECT_EQ(effect.particleCount(), 0);
}

TEST_F(RenderParticles, SameSeedReplaysTheSameParticles) {
    auto& a = MakeEffect("a");
    auto& b = MakeEffect("b");
    for (wb::ParticleEffect* e : {&a, &b}) {
        e->burstCount = 10;
        e->gravityModifier = 1.0f;
        // A wide spread makes matching positions depend on the seed rather than on a narrow cone.
        e->shapeAngle = 180.0f;
        e->randomSeed = 42;
        e->Play();
    }
    Frames(20);
    // Must hold before the loop, which indexes both lists by the first one's count.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i)
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);

    // Draws from a copy, so looking at the next number does not itself advance the engine's
    // generator.
    const uint32_t gameRandomBefore = wb::Random(engine.random()).NextUInt();
    Frames(5);
    EXPECT_EQ(wb::Random(engine.random()).NextUInt(), gameRandomBefore)
        << "effects never draw the game's numbers";
}

TEST_F(RenderParticles, TimeScaleZeroFreezesTheEffect) {
    auto& effect = MakeEffect();
    effect.burstCount = 3;
    effect.Play();
    Frames(10);
    const wb::Vector3 before = effect.particles()[0].position;
    const float playedFor = effect.playbackTime();
    engine.time().timeScale = 0.0f;
    // The engine still steps 120 times, two seconds' worth, but scaled time stands still.
    Frames(120);
    EXPECT_EQ(effect.particles()[0].position, before);
    EXPECT_FLOAT_EQ(effect.playbackTime(), playedFor);
    EXPECT_TRUE(effect.isPlaying());
}

// Pooled effects are switched on to play and off to be given back.
TEST_F(RenderParticles, ActivationPlaysAndDeactivationClears) {
    wb::GameObject& go = engine.activeScene()->CreateGameObject("pooled");
    auto& effect = go.AddComponent<wb::ParticleEffect>();
    // Set after playback has begun yet still in time, since the burst is emitted in the first
    // step.
    effect.burstCount = 4;
    EXPECT_TRUE(effect.isPlaying()) << "plays on awake by default";
    Frames(1);
    EXPECT_EQ(effect.particleCount(), 4);

    // Unlike a plain Stop, deactivation drops the live particles too.
    go.SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(effect.particleCount(), 0);

    go.SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.playbackTime(), 0.0f);

    // Switched off as a component first, the effect is still cleared when its object goes away.
    Frames(1);
    effect.SetEnabled(false);
    effect.Play();
    Frames(1);
    go.SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(effect.particleCount(), 0);
}

// An effect that waits for Play (a heal's) has its buffer from the moment it wakes, so its first use in
// play allocates nothing; a cap raised later is met at the next Play.
TEST_F(RenderParticles, BufferIsSizedWhenTheEffectWakesAndAgainForARaisedCap) {
    auto& effect = MakeEffect();
    EXPECT_FALSE(effect.isPlaying());
    // Checked before any Play, so waking alone must have reserved the space. A vector may reserve
    // more than asked, hence at least rather than equal.
    EXPECT_GE(effect.particles().capacity(), static_cast<size_t>(effect.maxParticles));

    effect.maxParticles = 500;
    effect.Play();
    EXPECT_GE(effect.particles().capacity(), 500u);
}

}  // namespace
