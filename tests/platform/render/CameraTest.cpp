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
        frame.rgba = {1, 2, 3, 255, 4, 5, 6, 255};
    }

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
    EXPECT_EQ(otherCalls, 2);
}

// The frame recorder switches itself off from inside its hook; hooks may come and go during delivery.
TEST_F(RenderCamera, HooksMayRemoveThemselvesAndAddOthersWhileAFrameIsDelivered) {
    int selfRemovingCalls = 0;
    int laterCalls = 0;
    int addedCalls = 0;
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
    EXPECT_EQ(addedCalls, 1);
}

}  // namespace
