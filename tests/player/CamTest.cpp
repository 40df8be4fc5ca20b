#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "player/Cam.h"
#include "player/LookCam.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// A hero named as the camera looks for it, and a tilted camera above and behind it.
struct FollowScene : test::TestScene {
    GameObject& hero = scene->CreateGameObject("Player");
    GameObject& cameraObject = scene->CreateGameObject("Main Camera");
    Cam& cam = cameraObject.AddComponent<Cam>();
    const Quaternion cameraRotation = Quaternion::Euler(58.0f, 0.0f, 0.0f);

    FollowScene() {
        cameraObject.tag = Camera::kMainCameraTag;
        cameraObject.AddComponent<Camera>();
        cameraObject.transform().SetPosition({0.0f, 18.0f, -11.0f});
        cameraObject.transform().SetRotation(cameraRotation);
        // Start takes the offset; the hero has not moved yet.
        Frame();
    }
};

TEST(PlayerCam, TakesTheFlatOffsetAndPublishesItself) {
    FollowScene s;
    EXPECT_EQ(Cam::shared, &s.cam);
    EXPECT_EQ(s.cam.player, &s.hero);
    test::ExpectNear(s.cam.offSet, {0.0f, 0.0f, -11.0f}, 1e-5f);
}

TEST(PlayerCam, ClosesTheGapByTheFrameFractionOfItsSpeed) {
    struct Case {
        float speed;
        float frameTime;
        // Share of the remaining gap the camera covers in that frame.
        float covered;
    };
    // Frame times are clamped to 0.1 s by the engine, so a jump onto the follow point needs a fast camera.
    for (const Case c : {Case{2.0f, 0.02f, 0.04f}, Case{2.0f, 0.1f, 0.2f}, Case{20.0f, 0.1f, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        FollowScene s;
        s.cam.speed = c.speed;
        s.hero.transform().SetPosition({10.0f, 0.0f, 5.0f});
        s.Frame(c.frameTime);
        // Follow point (10, 18, -6); the camera starts at (0, 18, -11).
        test::ExpectNear(s.cameraObject.transform().position(),
                         {10.0f * c.covered, 18.0f, -11.0f + 5.0f * c.covered}, 1e-4f);
        test::ExpectNear(s.cam.target, {10.0f, 18.0f, -6.0f}, 1e-5f);
    }
}

TEST(PlayerCam, LagsThenSettlesWithoutTouchingHeightOrRotation) {
    FollowScene s;
    s.hero.transform().SetPosition({0.0f, 3.0f, 30.0f});
    s.Frames(5);
    // Still behind after a few frames.
    EXPECT_LT(s.cameraObject.transform().position().z, 30.0f - 11.0f - 5.0f);
    s.Frames(600);
    test::ExpectNear(s.cameraObject.transform().position(), {0.0f, 18.0f, 19.0f}, 1e-3f);
    const Quaternion rotation = s.cameraObject.transform().rotation();
    EXPECT_NEAR(Quaternion::Angle(rotation, s.cameraRotation), 0.0f, 1e-3f);
}

TEST(PlayerCam, StaysPutWhileFinished) {
    FollowScene s;
    s.cam.isFinish = true;
    s.hero.transform().SetPosition({40.0f, 0.0f, 40.0f});
    s.Frames(30);
    test::ExpectNear(s.cameraObject.transform().position(), {0.0f, 18.0f, -11.0f}, 1e-6f);
}

TEST(PlayerCam, HoldsWhileTheGameIsPaused) {
    FollowScene s;
    s.engine.time().timeScale = 0.0f;
    s.hero.transform().SetPosition({40.0f, 0.0f, 40.0f});
    s.Frames(30);
    test::ExpectNear(s.cameraObject.transform().position(), {0.0f, 18.0f, -11.0f}, 1e-6f);
}

// Turns its object a little every frame, in Update, before any billboard under it settles.
class Spinner : public Component {
public:
    void Update() override {
        transform().SetRotation(transform().rotation() * Quaternion::Euler(3.0f, 25.0f, 7.0f));
    }
};

struct BillboardScene : FollowScene {
    GameObject& label = scene->CreateGameObject("Label");
    LookCam& look = label.AddComponent<LookCam>();
};

TEST(PlayerLookCam, TakesTheCameraRotationWhereverItStandsAndHoweverItsParentTurns) {
    struct Case {
        const char* what;
        Vector3 position;
        Quaternion parentRotation;
    };
    const Case cases[] = {
        {"straight ahead of the camera", {0.0f, 2.0f, 0.0f}, Quaternion::identity()},
        // Off to the side: turning toward the camera's position would slant the plane to the image.
        {"off to the side", {9.0f, 2.0f, 4.0f}, Quaternion::identity()},
        {"straight under the camera", {0.0f, 2.0f, -11.0f}, Quaternion::identity()},
        {"under a turned parent", {5.0f, 2.0f, 0.0f}, Quaternion::Euler(10.0f, 70.0f, -20.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BillboardScene s;
        GameObject& parent = s.scene->CreateGameObject("Holder");
        parent.transform().SetRotation(c.parentRotation);
        s.label.transform().SetParent(&parent.transform());
        s.label.transform().SetPosition(c.position);
        s.Frame();
        EXPECT_EQ(s.look.target, &s.cameraObject);
        EXPECT_NEAR(Quaternion::Angle(s.label.transform().rotation(), s.cameraRotation), 0.0f, 1e-2f);

        // The parent turns and the camera moves on: the label is square to the camera in the same frame.
        parent.AddComponent<Spinner>();
        s.cameraObject.transform().SetPosition({-6.0f, 18.0f, -4.0f});
        s.Frame();
        EXPECT_NEAR(Quaternion::Angle(s.label.transform().rotation(), s.cameraRotation), 0.0f, 1e-2f);
    }
}

TEST(PlayerLookCam, LookTargetTurnsByTheFrameFractionOfItsSpeed) {
    BillboardScene s;
    // The camera lies straight toward -x of the label: a quarter turn away.
    s.label.transform().SetPosition({11.0f, 0.0f, -11.0f});
    s.Frame(0.01f);
    s.label.transform().SetRotation(Quaternion::identity());
    s.look.LookTarget(s.cameraObject, s.label, 50.0f, false);
    // 50 × 0.01 = half of the quarter turn.
    EXPECT_NEAR(Quaternion::Angle(s.label.transform().rotation(), Quaternion::Euler(0.0f, -45.0f, 0.0f)),
                0.0f, 1e-2f);
}

TEST(PlayerLookCam, LookTargetKeepsTheRotationStraightUnderTheTarget) {
    BillboardScene s;
    const Quaternion authored = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    s.label.transform().SetPosition({0.0f, 2.0f, -11.0f});
    s.Frame();
    s.label.transform().SetRotation(authored);
    s.look.LookTarget(s.cameraObject, s.label, 1000.0f, false);
    EXPECT_NEAR(Quaternion::Angle(s.label.transform().rotation(), authored), 0.0f, 1e-4f);
}

TEST(PlayerLookCam, LooksUpOrDownOnlyWhenAskedTo) {
    BillboardScene s;
    GameObject& who = s.scene->CreateGameObject("Who");
    who.transform().SetPosition({0.0f, 0.0f, 0.0f});
    s.look.LookTarget(s.cameraObject, who, 1000.0f, true);
    test::ExpectNear(who.transform().forward(), Vector3(0.0f, 18.0f, -11.0f).normalized(), 1e-3f);
    s.look.LookTarget(s.cameraObject, who, 1000.0f, false);
    test::ExpectNear(who.transform().forward(), {0.0f, 0.0f, -1.0f}, 1e-3f);
}

}  // namespace
}  // namespace wb
