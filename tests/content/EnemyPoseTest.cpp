/*
 * Steps enemy models through time and checks the pose that EnemyPose gives their body and limbs.
 * EnemyRigScene builds one model from its rig, and a test then sets animator parameters, edits the
 * pose or moves the root, runs frames and reads the transforms back. Angles are measured from the
 * rig's rest and hand positions in the body's axes, so the body's own lunge or lean does not
 * disturb them. The last test loads the whole game scene instead and looks only at the models of
 * its live enemies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/AnimatorControllers.h"
#include "content/models/EnemyModels.h"
#include "content/models/EnemyPose.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "run/GameManager.h"
#include "support/Expectations.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

// One enemy's model as the enemy templates make it, from the kind's rig: the model with its animator and
// pose, the body under it and the limbs under the body.
struct EnemyRigScene {
    // Owns the scene in which the objects behind the pointers below are created, so those pointers
    // are good only as long as this struct lives.
    test::TestScene t;
    Transform* root = nullptr;
    Transform* model = nullptr;
    Transform* body = nullptr;
    Animator* anim = nullptr;
    EnemyPose* pose = nullptr;
    EnemyRig rig;

    // The rig is ready before the body runs, which reads the body's position and the limbs from
    // it. The default death serves the kinds tested here without naming one: Minion, Ball and
    // Dasher.
    explicit EnemyRigScene(const std::string& kind, const DeathKind death = DeathKind::MinionDeath)
        : rig(EnemyModels::Rig(kind, death)) {
        Scene& scene = *t.scene;
        GameObject& rootObject = scene.CreateGameObject(kind);
        GameObject& modelObject = scene.CreateGameObject("Model", &rootObject.transform());
        anim = &modelObject.AddComponent<Animator>(AnimatorControllers::Enemy());
        GameObject& bodyObject = scene.CreateGameObject("Body", &modelObject.transform());
        bodyObject.transform().SetLocalPosition(rig.bodyPosition);
        // This local reference hides the member of the same name until the end of the constructor,
        // which is why the member is set through this->pose.
        EnemyPose& pose = modelObject.AddComponent<EnemyPose>();
        for (const EnemyLimb& limb : rig.limbs) {
            GameObject& part = scene.CreateGameObject(limb.name, &bodyObject.transform());
            part.transform().SetLocalPosition(limb.position);
            // The same rest goes to the transform and to the pose's limb, so a limb starts with a
            // turn of zero.
            const Quaternion rest = Quaternion::Euler(limb.restEuler);
            part.transform().SetLocalRotation(rest);
            pose.limbs.push_back({&part.transform(), limb.motion, limb.phase, limb.side, rest});
        }
        pose.anim = anim;
        pose.body = &bodyObject.transform();
        // Runs once the limbs, animator and body are filled in. The constructor steps no frame, so
        // the first one a test runs meets a complete pose.
        pose.SetMotion(rig);
        this->pose = &pose;
        root = &rootObject.transform();
        model = &modelObject.transform();
        body = &bodyObject.transform();
    }

    // Counts 60 frames to a second. Rounding keeps a product just under a whole number from losing
    // a frame: 0.3 seconds is 18 frames, never 17.
    void Seconds(const float seconds) { t.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // The name must be that of a limb in the rig, since the result is dereferenced at once.
    Transform& Limb(const std::string& name) const { return *body->Find(name); }
    // Degrees between a limb's rest and its turn now.
    float LimbTurn(const std::string& name) const {
        // Rest comes from the rig, not from the pose's limb, so a rest changed on the pose does
        // not move the zero point. The angle has no sign: 30 degrees forward and 30 back both read
        // 30. An unknown name gives -1, which no real angle can be.
        for (const EnemyLimb& limb : rig.limbs)
            if (limb.name == name)
                return Quaternion::Angle(Quaternion::Euler(limb.restEuler), Limb(name).localRotation());
        return -1.0f;
    }
    // Where a hanging arm's hand is, in the body's axes.
    Vector3 Hand(const std::string& arm) const {
        // Takes the point 0.45 down the arm's own axis out to the world and back into the body's
        // axes. An unturned arm has its hand 0.45 straight below its pivot, and swinging forward
        // raises z.
        return body->InverseTransformPoint(Limb(arm).TransformPoint({0.0f, -0.45f, 0.0f}));
    }
};

// Starts inside out so that the first value sets both ends: after adding only 5, low and high are
// both 5 and the span is 0. With nothing added the span is hugely negative and fails a "greater
// than" check.
struct Range {
    float low = 1e9f;
    float high = -1e9f;
    void Add(const float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    float span() const { return high - low; }
};

TEST(ContentEnemyPose, RunningSwingsTheLegsAndBobsTheBodyAndStandingStillSettlesThem) {
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    // Half a second goes by unmeasured, so the ranges below leave out the start of the run.
    minion.Seconds(0.5f);
    Range leg, height;
    for (int frame = 0; frame < 60; ++frame) {
        minion.t.Frame();
        leg.Add(minion.LimbTurn("LegR"));
        height.Add(minion.body->localPosition().y);
    }
    // The turn has no sign, so a peak to either side counts. Sixty separate frames may step over
    // the exact peak, hence 80 percent of the full swing.
    EXPECT_GT(leg.high, minion.rig.swing * 0.8f);
    EXPECT_GT(height.span(), minion.rig.bob * 0.8f);
    // The two legs step in turn.
    minion.Seconds(0.1f);
    // Each foot is a point 0.2 down its leg, seen in the body's axes so the bob drops out. Legs in
    // opposite step give opposite z: 0.1 in front on one side means 0.1 behind on the other.
    const Vector3 rightFoot =
        minion.body->InverseTransformPoint(minion.Limb("LegR").TransformPoint({0, -0.2f, 0}));
    const Vector3 leftFoot =
        minion.body->InverseTransformPoint(minion.Limb("LegL").TransformPoint({0, -0.2f, 0}));
    EXPECT_NEAR(rightFoot.z, -leftFoot.z, 1e-3f);

    minion.anim->SetBool("isRun", false);
    minion.Seconds(1.0f);
    // A small remainder is allowed, half a degree here and 0.02 units of height below, so the
    // swing need not have died away exactly.
    EXPECT_LT(minion.LimbTurn("LegR"), 0.5f);
    EXPECT_LT(minion.LimbTurn("LegL"), 0.5f);
    EXPECT_NEAR(minion.body->localPosition().y, minion.rig.bodyPosition.y, 0.02f);
}

TEST(ContentEnemyPose, EachLimbSwingsAtItsOwnPhaseEvenOneChangedWhileRunning) {
    // A quarter of a step apart, two legs swing by the sine and the cosine of one angle: the squares of
    // their turns add up to the full swing's at every frame (phases given after the pose began count too).
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    minion.Seconds(0.5f);
    // The limb is changed in the pose's own list, after half a second of running. Phase counts in
    // whole cycles, so 0.25 is 90 degrees.
    for (EnemyPose::Limb& limb : minion.pose->limbs)
        if (limb.transform == &minion.Limb("LegL")) limb.phase = 0.25f;
    const float swing = minion.rig.swing;
    for (int frame = 0; frame < 30; ++frame) {
        minion.t.Frame();
        const float right = minion.LimbTurn("LegR");
        const float left = minion.LimbTurn("LegL");
        // With the angle at 30 degrees, one leg turns half the swing and the other 0.866 of it:
        // the root of 0.25 + 0.75 is 1, the full swing. This holds only once the swing has reached
        // its full size, which the half second above allows for.
        EXPECT_NEAR(std::sqrt(right * right + left * left), swing, 0.05f) << frame;
    }
}

TEST(ContentEnemyPose, AStillLimbKeepsItsTurnUntilItsRestChangesOrTheModelComesBack) {
    // A standing minion's legs do not swing: their angle holds, and the pose leaves them be, but a new
    // rest shows at once and a model that comes back (from its pool) poses every limb afresh.
    EnemyRigScene minion("Minion");
    minion.Seconds(1.0f);
    // Points into the pose's vector, so no limb may be added or removed while it is in use.
    EnemyPose::Limb* leg = nullptr;
    for (EnemyPose::Limb& limb : minion.pose->limbs)
        if (limb.transform == &minion.Limb("LegR")) leg = &limb;
    ASSERT_NE(leg, nullptr);
    // Exact equality on purpose: a limb that does not swing holds its rest itself, not a value
    // close to it.
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);

    leg->rest = Quaternion::Euler(0.0f, 0.0f, 20.0f);
    minion.t.Frame();
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);

    // Turns the leg behind the pose's back. No frame runs before the check, so switching the model
    // off and on must by itself bring the rest back.
    leg->transform->SetLocalRotation(Quaternion::Euler(50.0f, 0.0f, 0.0f));
    minion.model->gameObject().SetActive(false);
    minion.model->gameObject().SetActive(true);
    EXPECT_EQ(leg->transform->localRotation(), leg->rest);
}

TEST(ContentEnemyPose, TheAnimatorsStatesShapeTheBodyAndLimbs) {
    // One row is a trigger and two looks at the result. The first comes "after" seconds past the
    // trigger and the second "settle" seconds past the first, so the attack is seen at 0.3 and
    // again at 1.3 seconds.
    struct Case {
        const char* what;
        const char* kind;
        DeathKind death;
        const char* trigger;
        float after;
        std::function<void(const EnemyRigScene&)> during;
        float settle;
        std::function<void(const EnemyRigScene&)> afterwards;
    };
    // The height of the body's up axis is the cosine of its tilt: below 0.3 means more than about
    // 72 degrees from upright.
    const std::vector<Case> cases = {
        {"an attack lunges and strikes with the arms", "Minion", DeathKind::MinionDeath, "Attack", 0.3f,
         [](const EnemyRigScene& s) {
             EXPECT_GT(s.body->localPosition().z, s.rig.lunge * 0.8f);
             EXPECT_GT(s.Hand("ArmR").z, 0.25f) << "the hand swings forward";
         },
         1.0f,
         [](const EnemyRigScene& s) {
             EXPECT_NEAR(s.body->localPosition().z, 0.0f, 1e-3f);
             EXPECT_LT(s.Hand("ArmR").z, 0.05f);
         }},
        {"a charge squashes the body until the shot", "FlyMinion", DeathKind::FlyMinionDeath, "ReadyAttack",
         0.6f, [](const EnemyRigScene& s) { EXPECT_LT(s.body->localScale().y, 0.9f); }, 3.5f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.body->localScale().y, 1.0f, 1e-3f); }},
        {"a throw holds the bomb arm up, then flings it down", "Moli", DeathKind::Minion2Death, "Attack1",
         0.9f,
         [](const EnemyRigScene& s) { EXPECT_GT(s.Hand("ArmR").y, s.Limb("ArmR").localPosition().y + 0.3f); },
         0.6f,
         [](const EnemyRigScene& s) {
             // The arm is 0.45 long, so a hand 0.3 below the pivot means an arm within about 48
             // degrees of straight down. The check before the fling asks the same upwards.
             EXPECT_LT(s.Hand("ArmR").y, s.Limb("ArmR").localPosition().y - 0.3f);
         }},
        {"a death fells the devil", "Devil", DeathKind::MinionDevilDeath, "isDie", 1.2f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, 0.3f); }, 1.0f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, 0.3f) << "and it stays down"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row, so no trigger or half-finished state carries over to the next.
        EnemyRigScene scene(c.kind, c.death);
        scene.Seconds(0.2f);
        scene.anim->SetTrigger(c.trigger);
        scene.Seconds(c.after);
        c.during(scene);
        scene.Seconds(c.settle);
        c.afterwards(scene);
        // Only the model's children move: the model stays where the game put it.
        EXPECT_EQ(scene.model->localPosition(), Vector3::zero());
        EXPECT_EQ(scene.model->localRotation(), Quaternion::identity());
        EXPECT_EQ(scene.model->localScale(), Vector3::one());
    }
}

TEST(ContentEnemyPose, WingsBeatAlwaysWheelsRollWithTheGroundAndDashersLeanIntoSpeed) {
    EnemyRigScene flier("FlyMinion", DeathKind::FlyMinionDeath);
    Range wing;
    for (int frame = 0; frame < 60; ++frame) {
        flier.t.Frame();
        wing.Add(flier.LimbTurn("WingR"));
    }
    // No run or trigger was set, so the beat comes from the pose alone. As the turn has no sign, a
    // wing swinging 30 degrees to both sides of its rest spans 30 here, not 60.
    EXPECT_GT(wing.span(), 20.0f) << "a flier beats its wings standing still";
    EXPECT_GT(flier.body->localPosition().y, 1.0f) << "and hovers";

    // One row moves an enemy at a steady pace for 30 frames and then checks it once. The scale
    // comes last with a default, so rows of normal size can leave it out.
    struct Move {
        const char* what;
        const char* kind;
        float unitsPerFrame;
        std::function<void(const EnemyRigScene&)> check;
        // The model's own scale: a splitting ball's size.
        float modelScale = 1.0f;
    };
    // At 60 frames a second the two dashers go 3.6 and 18 units a second. An up axis above 0.999
    // is a tilt under about 2.6 degrees, while the dash must lean by more than 10. The ball's path
    // is short on purpose: LimbTurn cannot read more than 180 degrees, and 156 still fits.
    const std::vector<Move> moves = {
        {"a ball standing still does not roll", "Ball", 0.0f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.LimbTurn("Shell"), 1e-3f); }},
        // 0.05 units a frame for 30 frames: 1.5 units, 156 degrees of a wheel of radius 0.55.
        {"a rolling ball turns its shell with the ground covered", "Ball", 0.05f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.LimbTurn("Shell"), 156.3f, 1.0f); }},
        // The same 1.5 units for a ball of size 3: a wheel three times as wide turns a third as far.
        {"a big ball rolls as a wheel of its size", "Ball", 0.05f,
         [](const EnemyRigScene& s) { EXPECT_NEAR(s.LimbTurn("Shell"), 52.1f, 1.0f); }, 3.0f},
        {"a walking dasher stays level", "Dasher", 0.06f,
         [](const EnemyRigScene& s) { EXPECT_GT(s.body->up().y, 0.999f); }},
        {"a dashing dasher leans in", "Dasher", 0.3f,
         [](const EnemyRigScene& s) { EXPECT_LT(s.body->up().y, std::cos(10.0f * Mathf::Deg2Rad)); }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        EnemyRigScene scene(move.kind);
        scene.model->SetLocalScale(Vector3::one() * move.modelScale);
        for (int frame = 0; frame < 30; ++frame) {
            // The root moves, as an enemy does in play, while the model keeps its local place.
            // Moving before each frame lets that frame see the step.
            scene.root->Translate({0.0f, 0.0f, move.unitsPerFrame});
            scene.t.Frame();
        }
        move.check(scene);
    }
}

TEST(ContentEnemyPose, HoldsStillWhileTheGameIsPaused) {
    EnemyRigScene minion("Minion");
    minion.anim->SetBool("isRun", true);
    minion.Seconds(0.3f);
    // Starts an attack on top of the run, so that legs, arms and body all have something in
    // progress when time stops.
    minion.anim->SetTrigger("Attack");
    minion.t.Frame();
    minion.t.engine.time().timeScale = 0.0f;
    // One frame passes with time already stopped before the pose is noted, so the comparison is
    // between paused frames only.
    minion.t.Frame();
    const Vector3 bodyPosition = minion.body->localPosition();
    const Quaternion bodyRotation = minion.body->localRotation();
    const Quaternion leg = minion.Limb("LegR").localRotation();
    const Quaternion arm = minion.Limb("ArmL").localRotation();
    // Still runs 30 frames: they are counted, not measured by the stopped game time.
    minion.Seconds(0.5f);
    EXPECT_EQ(minion.body->localPosition(), bodyPosition);
    EXPECT_EQ(minion.body->localRotation(), bodyRotation);
    EXPECT_EQ(minion.Limb("LegR").localRotation(), leg);
    EXPECT_EQ(minion.Limb("ArmL").localRotation(), arm);
}

TEST(ContentEnemyPose, InTheRealSceneTheModelsStayWhereTheGameReadsThem) {
    test::GameSceneFixture game;
    game.Load();
    game.engine.input().SetAxis({1.0f, 0.0f});
    game.Frames(300);
    int live = 0;
    for (const EnemyController* enemy : game.gm().enemies) {
        // The model has to be the enemy's first child, and the name check below stops the test if
        // another object has taken that place.
        const Transform& model = enemy->transform().GetChild(0);
        ASSERT_EQ(model.gameObject().name, "Model");
        EXPECT_EQ(model.localPosition(), Vector3::zero());
        EXPECT_EQ(model.localRotation(), Quaternion::identity());
        EXPECT_EQ(model.localScale(), Vector3::one());
        ++live;
    }
    // Without a live enemy the loop would check nothing and the test would pass empty.
    EXPECT_GT(live, 0);
}

}  // namespace
}  // namespace wb
