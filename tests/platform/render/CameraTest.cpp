#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/TestScene.h"

namespace {

class RenderCamera : public ::testing::Test {
protected:
    RenderCamera() {
        camera = &engine.activeScene()->CreateGameObject("Main Camera").AddComponent<wb::Camera>();
        frame.width = 2;
        frame.height = 1;
        // Two pixels of four bytes each, matching the 2 by 1 size above.
        frame.rgba = {1, 2, 3, 255, 4, 5, 6, 255};
    }

    // Declared before engine, which is a reference into it; the constructor body then runs after
    // both are set.
    wb::test::TestScene world;
    wb::Engine& engine = world.engine;
    wb::Camera* camera = nullptr;
    wb::RenderedFrame frame;
};

TEST_F(RenderCamera, PixelSizeFollowsTheScreenUnlessATargetIsSet) {
    engine.screen().width = 390;
    engine.screen().height = 844;
    EXPECT_EQ(camera->pixelWidth(), 390);
    EXPECT_EQ(camera->pixelHeight(), 844);
    EXPECT_FLOAT_EQ(camera->aspect(), 390.0f / 844.0f);

    camera->SetTargetSize(256, 128);
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    // The camera goes back to following the screen.
    camera->ClearTargetSize();
    EXPECT_EQ(camera->pixelWidth(), 390);
}

TEST_F(RenderCamera, HooksReceiveTheDeliveredFrameUntilRemoved) {
    EXPECT_FALSE(camera->hasAfterRenderHooks());
    std::vector<std::vector<uint8_t>> seen;
    int otherCalls = 0;
    const int id = camera->AddAfterRenderHook([&](const wb::RenderedFrame& f) {
        EXPECT_EQ(f.width, 2);
        EXPECT_EQ(f.height, 1);
        seen.push_back(f.rgba);
    });
    camera->AddAfterRenderHook([&](const wb::RenderedFrame&) { ++otherCalls; });
    EXPECT_TRUE(camera->hasAfterRenderHooks());

    camera->DeliverFrame(frame);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], frame.rgba);

    camera->RemoveAfterRenderHook(id);
    camera->DeliverFrame(frame);
    EXPECT_EQ(seen.size(), 1u);
    // The second hook ran in both deliveries; removing the first by its id did not affect it.
    EXPECT_EQ(otherCalls, 2);
}

// The frame recorder switches itself off from inside its hook; hooks may come and go during delivery.
TEST_F(RenderCamera, HooksMayRemoveThemselvesAndAddOthersWhileAFrameIsDelivered) {
    int selfRemovingCalls = 0;
    int laterCalls = 0;
    int addedCalls = 0;
    // Captured by reference, because the id is known only after AddAfterRenderHook has returned,
    // and the hook reads it later.
    int selfId = 0;
    selfId = camera->AddAfterRenderHook([&](const wb::RenderedFrame&) {
        ++selfRemovingCalls;
        camera->RemoveAfterRenderHook(selfId);
        camera->AddAfterRenderHook([&](const wb::RenderedFrame&) { ++addedCalls; });
    });
    camera->AddAfterRenderHook([&](const wb::RenderedFrame&) { ++laterCalls; });

    camera->DeliverFrame(frame);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(laterCalls, 1) << "removing one hook does not skip the next";
    EXPECT_EQ(addedCalls, 0) << "a hook added during delivery waits for the next frame";

    camera->DeliverFrame(frame);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(laterCalls, 2);
    // The self-removing hook is gone by now, so it adds no second copy and the added hook runs
    // once.
    EXPECT_EQ(addedCalls, 1);
}

TEST_F(RenderCamera, MainCameraIsTheActiveEnabledOneTaggedSo) {
    wb::Scene& scene = *engine.activeScene();
    EXPECT_EQ(wb::Camera::main(scene), nullptr) << "untagged cameras do not count";
    wb::GameObject& off = scene.CreateGameObject("Off Camera");
    off.tag = wb::Camera::kMainCameraTag;
    off.AddComponent<wb::Camera>();
    // Tagged but inactive, so the lookup must pass over it and find the other camera.
    off.SetActive(false);
    camera->gameObject().tag = wb::Camera::kMainCameraTag;
    EXPECT_EQ(wb::Camera::main(scene), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(wb::Camera::main(scene), nullptr);
}

TEST_F(RenderCamera, WorldToScreenPointProjectsThroughTheView) {
    engine.screen() = wb::Screen{1000, 2000, 1.0f};
    camera->fieldOfView = 90.0f;  // tan 45 = 1: at depth d the view is 2d high and d wide
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetRotation(
        wb::Quaternion::Euler(90, 0, 0));  // looking straight down, +z up the image
    struct Case {
        wb::Vector3 world;
        wb::Vector3 screen;
    };
    // The origin of the screen is at the bottom left, and z is the depth. The last point is 5
    // below the camera, where the view is 10 high and 5 wide: x = -2.5 is the left edge, 0, and z
    // = -2.5 is halfway from the middle to the bottom, 500.
    for (const Case& c : {Case{{0, 0, 0}, {500, 1000, 10}}, Case{{0, 0, 10}, {500, 2000, 10}},
                          Case{{5, 0, 0}, {1000, 1000, 10}}, Case{{-2.5f, 5, -2.5f}, {0, 500, 5}}}) {
        const wb::Vector3 p = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(p.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(p.z, c.screen.z, 1e-4f);
    }
}

// The upright view turned with the screen: what lay at the upright image's side edge lies at the sideways
// image's top, so the world keeps its size on the screen; upright, or without the option, nothing changes.
TEST_F(RenderCamera, AViewThatTurnsWithTheScreenShowsSidewaysWhatItShowedUpright) {
    camera->fieldOfView = 90.0f;
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetRotation(wb::Quaternion::Euler(90, 0, 0));
    struct Case {
        const char* name;
        wb::Screen screen;
        bool turns;
        wb::Vector3 world;
        wb::Vector3 expected;
    };
    const Case cases[] = {
        // Upright at 1000 x 2000 the view is 20 high and 10 wide at depth 10: x = 5 is the right edge.
        {"upright, turning", {1000, 2000, 1.0f}, true, {5, 0, 0}, {1000, 1000, 10}},
        // Sideways, turned: the short side (the height) now spans those 10, so z = 5 is the top edge, and
        // the long side spans 20.
        {"sideways, turning", {2000, 1000, 1.0f}, true, {0, 0, 5}, {1000, 1000, 10}},
        {"sideways, turning, side edge", {2000, 1000, 1.0f}, true, {10, 0, 0}, {2000, 500, 10}},
        // Sideways without turning: still 20 high, so z = 5 is only half way up.
        {"sideways, fixed", {2000, 1000, 1.0f}, false, {0, 0, 5}, {1000, 750, 10}},
        // A square screen is where the two meet.
        {"square, turning", {1000, 1000, 1.0f}, true, {0, 0, 10}, {500, 1000, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        camera->turnsWithScreen = c.turns;
        const wb::Vector3 p = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-2f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

}  // namespace
