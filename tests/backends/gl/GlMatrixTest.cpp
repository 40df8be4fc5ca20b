#include "backends/gl/GlMatrix.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

namespace wb {
namespace {

// The view turns the game's left-handed axes into OpenGL's right-handed eye space: what lies ahead of the
// camera has negative eye z, its right stays +x and its up +y, whichever way the camera is turned.
TEST(GlMatrixView, PutsTheCamerasRightUpAndForwardOnEyeXYAndMinusZ) {
    struct Case {
        const char* name;
        Vector3 eye;
        Vector3 euler;
    };
    const Case cases[] = {
        {"level, at the origin", {0, 0, 0}, {0, 0, 0}},
        {"turned right 90", {3, 1, -2}, {0, 90, 0}},
        {"looking down like the follow camera", {0, 18, -12}, {55, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const GlMatrix view = GlMatrix::View(c.eye, rotation);
        test::ExpectNear(view.TransformPoint(c.eye + rotation * Vector3(0, 0, 5)), {0, 0, -5}, 1e-4f);
        test::ExpectNear(view.TransformPoint(c.eye + rotation * Vector3(2, 0, 0)), {2, 0, 0}, 1e-4f);
        test::ExpectNear(view.TransformPoint(c.eye + rotation * Vector3(0, 3, 0)), {0, 3, 0}, 1e-4f);
    }
}

// Depth runs from -1 at the near plane to +1 at the far plane; a point at the edge of the vertical field of
// view lands on the top edge of clip space.
TEST(GlMatrixPerspective, MapsTheFrustumOntoClipSpace) {
    const GlMatrix p = GlMatrix::Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    EXPECT_NEAR(p.Project({0, 0, -0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.Project({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    test::ExpectNear(p.Project({2.0f * halfHeight, halfHeight, -10.0f}),
                     {1.0f, 1.0f, p.Project({0, 0, -10}).z}, 1e-4f);
}

// An object's matrix composed down its parent chain places its points where the engine's transform does,
// for turned and non-uniformly scaled parents alike.
TEST(GlMatrixLocalToWorld, AgreesWithTheTransformThroughAParentChain) {
    test::TestScene t;
    GameObject& root = t.scene->CreateGameObject("root");
    root.transform().SetLocalPosition({4, 0, -3});
    root.transform().SetLocalEulerAngles({0, 30, 0});
    root.transform().SetLocalScale({2, 1, 0.5f});
    GameObject& middle = t.scene->CreateGameObject("middle", &root.transform());
    middle.transform().SetLocalPosition({0, 1.5f, 2});
    middle.transform().SetLocalEulerAngles({20, -45, 10});
    GameObject& leaf = t.scene->CreateGameObject("leaf", &middle.transform());
    leaf.transform().SetLocalPosition({1, 0, 0});
    leaf.transform().SetLocalScale({1, 3, 1});

    const GlMatrix world = GlMatrix::LocalToWorld(leaf.transform());
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(-0.5f, 2, 0.7f)})
        test::ExpectNear(world.TransformPoint(p), leaf.transform().TransformPoint(p), 1e-4f);
}

}  // namespace
}  // namespace wb
