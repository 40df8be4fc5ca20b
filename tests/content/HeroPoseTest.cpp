/*
 * Runs the hero's pose component on a bare rig and measures the result from the transforms. Tests
 * set parameters on two animators, the body's for running, hits and death and the wing's for beat
 * speed and diving, then let frames pass and read the model's tilt and the wing tips. The pose
 * needs time to blend from one state to the next, so most checks come a second or more after the
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/AnimatorControllers.h"
#include "content/models/HeroPose.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// The hero's rig as the hero builder makes it: the body the game turns, the model pivot with the pose,
// the wing with its animator and the two wing halves.
struct HeroRig {
    // The scene in here holds the objects, so the raw pointers below are good only as long as the
    // rig lives.
    test::TestScene t;
    Transform* body = nullptr;
    Transform* model = nullptr;
    Transform* wing = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
    Animator* bodyAnim = nullptr;
    Animator* wingAnim = nullptr;

    HeroRig() {
        Scene& scene = *t.scene;
        GameObject& root = scene.CreateGameObject("Player");
        GameObject& bodyObject = scene.CreateGameObject("Body", &root.transform());
        bodyAnim = &bodyObject.AddComponent<Animator>(AnimatorControllers::HeroBody());
        GameObject& modelObject = scene.CreateGameObject("Model", &bodyObject.transform());
        GameObject& wingObject = scene.CreateGameObject("Wing", &modelObject.transform());
        wingObject.transform().SetLocalPosition({0.0f, 0.5f, -0.3f});
        wingAnim = &wingObject.AddComponent<Animator>(AnimatorControllers::HeroWing());
        GameObject& leftObject = scene.CreateGameObject("LeftWing", &wingObject.transform());
        leftObject.transform().SetLocalPosition({-0.16f, 0.0f, 0.0f});
        GameObject& rightObject = scene.CreateGameObject("RightWing", &wingObject.transform());
        rightObject.transform().SetLocalPosition({0.16f, 0.0f, 0.0f});
        // The pose gets its animators and wing halves by hand, all before the first frame runs.
        HeroPose& pose = modelObject.AddComponent<HeroPose>();
        pose.bodyAnim = bodyAnim;
        pose.wingAnim = wingAnim;
        pose.leftWing = &leftObject.transform();
        pose.rightWing = &rightObject.transform();
        body = &bodyObject.transform();
        model = &modelObject.transform();
        wing = &wingObject.transform();
        left = &leftObject.transform();
        right = &rightObject.transform();
    }

    // Rounds to whole frames at 60 a second, so 0.55 gives 33 and a product just under a whole
    // number does not lose a frame.
    void Seconds(const float seconds) { t.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    // The wing tips in the wing's own axes, where the two halves mirror each other across x = 0.
    Vector3 RightTip() const {
        // Going out to world space and back into the wing's axes cancels the model's lean, so a
        // change here comes from the wing half alone. With the half unrotated, the tip lies at x
        // 0.16 + 0.8 = 0.96.
        return wing->InverseTransformPoint(right->TransformPoint({0.8f, 0.0f, 0.0f}));
    }
    Vector3 LeftTip() const { return wing->InverseTransformPoint(left->TransformPoint({-0.8f, 0.0f, 0.0f})); }

    // How far the right tip travels up and down over one second.
    float TipTravel() {
        // Adds up the size of each frame's change in height, so the way up and the way down both
        // count instead of cancelling out. It moves the rig on by 60 frames and checks the mirror
        // symmetry in each of them.
        float travel = 0.0f;
        float last = RightTip().y;
        for (int frame = 0; frame < 60; ++frame) {
            t.Frame();
            const Vector3 l = LeftTip(), r = RightTip();
            test::ExpectNear(l, {-r.x, r.y, r.z}, 1e-4f);
            travel += std::fabs(r.y - last);
            last = r.y;
        }
        return travel;
    }
};

TEST(ContentHeroPose, WingsBeatAsFastAsWingSpeedAndRestAtZero) {
    struct Case {
        float wingSpeed;
        float minTravel;
        float maxTravel;
    };
    // At "wingSpeed" 1 the wings beat 1.6 times a second, each beat lifting and dropping a tip 0.8 from its
    // hinge by a 60 degree swing (0.78 each way); at 5 five times as often. At rest the tips stay put.
    const std::vector<Case> cases = {{0.0f, 0.0f, 1e-5f}, {1.0f, 2.0f, 3.0f}, {5.0f, 10.0f, 14.0f}};
    // Filled by the speed 1 case and read by the speed 5 case, so the slower one must come first
    // in the list.
    float slow = 0.0f;
    for (const Case& c : cases) {
        HeroRig rig;
        rig.wingAnim->SetFloat("wingSpeed", c.wingSpeed);
        // A second passes before measuring, so the change to the new speed is not counted as
        // travel. At speed 1 about 1.6 x 2 x 0.78 = 2.5 is then expected, and at speed 5 about
        // 12.5.
        rig.Seconds(1.0f);
        const float travel = rig.TipTravel();
        EXPECT_GE(travel, c.minTravel) << c.wingSpeed;
        EXPECT_LE(travel, c.maxTravel) << c.wingSpeed;
        if (c.wingSpeed == 1.0f) slow = travel;
        if (c.wingSpeed == 5.0f) {
            EXPECT_GT(travel, slow * 4.0f);
        }
    }
}

TEST(ContentHeroPose, StoppedWingsComeToTheSameRestWhereverTheBeatWas) {
    HeroRig early, late;
    early.Seconds(0.3f);
    late.Seconds(0.55f);
    // Without this the test could pass for no reason, as two wings stopped at the same point of
    // the beat would agree anyway.
    ASSERT_GT(std::fabs(early.RightTip().y - late.RightTip().y), 0.05f) << "the two beats should differ";
    for (HeroRig* rig : {&early, &late}) {
        rig->wingAnim->SetFloat("wingSpeed", 0.0f);
        rig->Seconds(1.5f);
    }
    test::ExpectNear(early.RightTip(), late.RightTip(), 1e-4f);
    test::ExpectNear(early.LeftTip(), late.LeftTip(), 1e-4f);
    // Spread, tips a little up, neither folded back nor forward.
    EXPECT_GT(early.RightTip().y, 0.0f);
    EXPECT_NEAR(early.RightTip().z, 0.0f, 1e-4f);
}

TEST(ContentHeroPose, LeansInARunNosesDownInADiveAndNeverTurnsTheBody) {
    HeroRig rig;
    // Taken before any frame has run, as the spread position that later steps are compared with.
    const float restTipZ = rig.RightTip().z;
    struct Step {
        const char* what;
        bool running;
        const char* wingTrigger;
        float minForwardTilt;
        float maxForwardTilt;
        bool wingsFolded;
    };
    // Forward tilt: the model's up axis leaning toward its facing (+z), as a sine.
    const std::vector<Step> steps = {
        {"standing", false, nullptr, -0.02f, 0.02f, false},
        {"running", true, nullptr, 0.15f, 0.35f, false},
        {"running into a dive", true, "isDive", 0.6f, 0.85f, true},
        {"flying again, standing", false, "isIdle", -0.02f, 0.02f, false},
    };
    for (const Step& step : steps) {
        rig.bodyAnim->SetBool("isRunning", step.running);
        if (step.wingTrigger) rig.wingAnim->SetTrigger(step.wingTrigger);
        // Stops the beat, so that the tip's z shows only whether the wings are folded.
        rig.wingAnim->SetFloat("wingSpeed", 0.0f);
        rig.Seconds(1.5f);
        const float tilt = rig.model->up().z;
        EXPECT_GE(tilt, step.minForwardTilt) << step.what;
        EXPECT_LE(tilt, step.maxForwardTilt) << step.what;
        if (step.wingsFolded) {
            // Folding sweeps the tip backward, toward negative z.
            EXPECT_LT(rig.RightTip().z, restTipZ - 0.4f) << step.what;
        } else {
            EXPECT_NEAR(rig.RightTip().z, restTipZ, 1e-3f) << step.what;
        }
        // The body's facing belongs to the game.
        EXPECT_EQ(rig.body->localRotation(), Quaternion::identity()) << step.what;
        test::ExpectNear(rig.body->localPosition(), Vector3::zero());
    }
}

TEST(ContentHeroPose, FlinchesOnAHitAndTipsOverOnDeath) {
    HeroRig rig;
    rig.bodyAnim->SetTrigger("isHit");
    // Nine frames in, the flinch must still be showing. The full second after it lets the model
    // come upright, so the fall is measured from a standing pose.
    rig.Seconds(0.15f);
    EXPECT_LT(rig.model->up().z, -0.1f) << "a hit throws the head back";
    rig.Seconds(1.0f);
    EXPECT_NEAR(rig.model->up().z, 0.0f, 0.02f) << "and the flinch passes";
    rig.bodyAnim->SetTrigger("isDie");
    rig.Seconds(1.5f);
    // A sine over 0.9 means tipped forward by more than 64 degrees.
    EXPECT_GT(rig.model->up().z, 0.9f) << "the dead hero lies on its face";
}

TEST(ContentHeroPose, HoldsStillWhileTheGameIsPaused) {
    HeroRig rig;
    rig.bodyAnim->SetBool("isRunning", true);
    rig.wingAnim->SetFloat("wingSpeed", 5.0f);
    rig.Seconds(0.2f);
    rig.t.engine.time().timeScale = 0.0f;
    // One frame runs at zero scale before the pose is stored, so the stored values already belong
    // to the pause. The 30 frames after it must then match exactly, without a tolerance.
    rig.t.Frame();
    const Quaternion model = rig.model->localRotation();
    const Vector3 modelPosition = rig.model->localPosition();
    const Quaternion right = rig.right->localRotation();
    const Quaternion left = rig.left->localRotation();
    rig.Seconds(0.5f);
    EXPECT_EQ(rig.model->localRotation(), model);
    EXPECT_EQ(rig.model->localPosition(), modelPosition);
    EXPECT_EQ(rig.right->localRotation(), right);
    EXPECT_EQ(rig.left->localRotation(), left);

    rig.t.engine.time().timeScale = 1.0f;
    // Six frames at full scale are enough to show that the wing was only held and not stopped for
    // good.
    rig.Seconds(0.1f);
    EXPECT_NE(rig.right->localRotation(), right) << "and moves on once the game goes on";
}

}  // namespace
}  // namespace wb
