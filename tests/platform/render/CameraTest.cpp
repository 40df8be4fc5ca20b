#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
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

TEST_F(RenderCamera, MainCameraIsTheActiveEnabledOneTaggedSo) {
    wb::Scene& scene = *engine.activeScene();
    EXPECT_EQ(wb::Camera::main(scene), nullptr) << "untagged cameras do not count";
    wb::GameObject& off = scene.CreateGameObject("Off Camera");
    off.tag = wb::Camera::kMainCameraTag;
    off.AddComponent<wb::Camera>();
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

// Whether a world point lies in the camera's image as WorldToScreenPoint places it, between the clip planes.
bool InImage(const wb::Camera& camera, const wb::Vector3 world) {
    const wb::Vector3 p = camera.WorldToScreenPoint(world);
    return p.x >= 0.0f && p.x <= static_cast<float>(camera.pixelWidth()) && p.y >= 0.0f &&
           p.y <= static_cast<float>(camera.pixelHeight()) && p.z >= camera.nearClipPlane &&
           p.z <= camera.farClipPlane;
}

// Whether any point of a lattice through the ball (its surface's poles included) is in the image.
bool AnyOfBallInImage(const wb::Camera& camera, const wb::Vector3 centre, const float radius) {
    constexpr int kSteps = 8;
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j)
            for (int k = -kSteps; k <= kSteps; ++k) {
                const wb::Vector3 offset =
                    wb::Vector3(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)) *
                    (radius / kSteps);
                if (offset.magnitude() <= radius && InImage(camera, centre + offset)) return true;
            }
    return false;
}

// Spheres placed in the camera's own axes (x right, y up, z ahead) of a camera at an awkward pose; each
// answer is also checked against the image WorldToScreenPoint gives: a sphere culled has no point in it,
// one kept has some.
TEST_F(RenderCamera, MaySeeIsFalseOnlyForSpheresWhollyOutsideTheView) {
    camera->transform().SetPosition({3.0f, 10.0f, -2.0f});
    camera->transform().SetRotation(wb::Quaternion::Euler(60.0f, 30.0f, 0.0f));
    camera->fieldOfView = 90.0f;
    camera->farClipPlane = 100.0f;
    enum class Lens { Perspective, Orthographic };
    struct Case {
        const char* name;
        wb::Screen screen;
        bool turns;
        Lens lens;
        wb::Vector3 local;
        float radius;
        bool seen;
    };
    const wb::Screen portrait{1000, 2000, 1.0f};
    const wb::Screen landscape{2000, 1000, 1.0f};
    const Lens persp = Lens::Perspective;
    const Lens ortho = Lens::Orthographic;
    // Portrait, fov 90: at depth 10 the view is 20 high and 10 wide. A side plane's normal is (1, tan)
    // long, so the centre may lie beyond the edge by up to radius * that length.
    const Case cases[] = {
        {"ahead", portrait, false, persp, {0, 0, 10}, 1, true},
        {"behind", portrait, false, persp, {0, 0, -10}, 1, false},
        {"behind, reaching past the near plane", portrait, false, persp, {0, 0, -0.3f}, 1, true},
        {"round the eye", portrait, false, persp, {0, 0, 0}, 0.5f, true},
        {"beyond the right edge", portrait, false, persp, {7.5f, 0, 10}, 1, false},
        {"beyond the left edge", portrait, false, persp, {-7.5f, 0, 10}, 1, false},
        {"beyond the top", portrait, false, persp, {0, 12.5f, 10}, 1, false},
        {"beyond the bottom", portrait, false, persp, {0, -12.5f, 10}, 1, false},
        {"beyond a corner", portrait, false, persp, {6.5f, 11.5f, 10}, 1, false},
        {"straddling the right edge", portrait, false, persp, {5.5f, 0, 10}, 1, true},
        {"straddling the bottom", portrait, false, persp, {0, -10.6f, 10}, 1, true},
        {"over the top by more than r, yet crossing", portrait, false, persp, {0, 12.4f, 10}, 2, true},
        {"just behind the eye, short of the near plane", portrait, false, persp, {0, 0, -0.9f}, 1, false},
        {"beyond the far plane", portrait, false, persp, {0, 0, 101.5f}, 1, false},
        {"straddling the far plane", portrait, false, persp, {0, 0, 100.5f}, 1, true},
        // Sideways and turning with the screen: 10 high and 20 wide at depth 10; fixed, 20 high, 40 wide.
        {"sideways turned, above the short side", landscape, true, persp, {0, 7.5f, 10}, 1, false},
        {"sideways fixed, the same sphere", landscape, false, persp, {0, 7.5f, 10}, 1, true},
        {"sideways turned, beyond the long side", landscape, true, persp, {12.5f, 0, 10}, 1, false},
        {"sideways turned, straddling the long side", landscape, true, persp, {10.5f, 0, 10}, 1, true},
        {"sideways turned, over the long side by > r", landscape, true, persp, {12.4f, 0, 10}, 2, true},
        {"sideways fixed, inside the wider view", landscape, false, persp, {12.5f, 0, 10}, 1, true},
        // Orthographic of size 5: 10 high, 5 wide upright, at every depth.
        {"orthographic, ahead and far out", portrait, false, ortho, {2, 4, 60}, 1, true},
        {"orthographic, beyond the side", portrait, false, ortho, {3.6f, 0, 10}, 1, false},
        {"orthographic, straddling the side", portrait, false, ortho, {3.2f, 0, 10}, 1, true},
        {"orthographic, beyond the top", portrait, false, ortho, {0, 6.1f, 10}, 1, false},
        {"orthographic, behind", portrait, false, ortho, {0, 0, -2}, 1, false},
        {"orthographic, beyond the far plane", portrait, false, ortho, {0, 0, 101.5f}, 1, false},
        {"orthographic sideways, inside the wider view", landscape, false, ortho, {8, 0, 10}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.screen() = c.screen;
        camera->turnsWithScreen = c.turns;
        camera->orthographic = c.lens == Lens::Orthographic;
        const wb::Vector3 centre = camera->transform().TransformPoint(c.local);
        EXPECT_EQ(camera->MaySee(centre, c.radius), c.seen);
        EXPECT_EQ(AnyOfBallInImage(*camera, centre, c.radius), c.seen) << "the case itself is wrong";
    }
}

// What the answer depends on may change between two questions: the camera's place and turn, its lens, the
// screen or the target it renders to. Each change shows in the next answer.
TEST_F(RenderCamera, MaySeeFollowsEveryChangeOfTheCameraBetweenCalls) {
    engine.screen() = wb::Screen{1000, 2000, 1.0f};
    camera->fieldOfView = 90.0f;
    // 7 right and 7 up at depth 10: beyond the side edge at 5 upright, inside a view 8 wide or wider and
    // 6 high or higher (so a sideways view that turns with the screen, 5 high, leaves it out).
    const wb::Vector3 sphere{7.0f, 7.0f, 10.0f};
    constexpr float kRadius = 1.0f;
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool seen;
    };
    wb::Transform& t = camera->transform();
    const Step steps[] = {
        {"as set up", [] {}, false},
        {"a wider field of view", [&] { camera->fieldOfView = 120.0f; }, true},
        {"the field of view back", [&] { camera->fieldOfView = 90.0f; }, false},
        // Nothing is beyond the sides of a view of a half turn or more: never cull on a guess.
        {"a field of view past a half turn", [&] { camera->fieldOfView = 200.0f; }, true},
        {"the field of view back again", [&] { camera->fieldOfView = 90.0f; }, false},
        {"a wide target", [&] { camera->SetTargetSize(2000, 1000); }, true},
        {"the target cleared", [&] { camera->ClearTargetSize(); }, false},
        {"a square target as wide as the screen", [&] { camera->SetTargetSize(1000, 1000); }, true},
        {"that target cleared", [&] { camera->ClearTargetSize(); }, false},
        {"the screen turned sideways",
         [&] {
             engine.screen() = wb::Screen{2000, 1000, 1.0f};
         },
         true},
        {"turning with the screen", [&] { camera->turnsWithScreen = true; }, false},
        {"the screen upright again",
         [&] {
             engine.screen() = wb::Screen{1000, 2000, 1.0f};
         },
         false},
        {"moved to the right",
         [&] {
             t.SetPosition({4.0f, 0.0f, 0.0f});
         },
         true},
        {"a far plane short of it", [&] { camera->farClipPlane = 5.0f; }, false},
        {"the far plane back", [&] { camera->farClipPlane = 1000.0f; }, true},
        {"turned away", [&] { t.SetRotation(wb::Quaternion::Euler(0.0f, 180.0f, 0.0f)); }, false},
        {"turned back and moved home",
         [&] {
             t.SetRotation(wb::Quaternion::identity());
             t.SetPosition(wb::Vector3::zero());
         },
         false},
        {"orthographic, 5 across", [&] { camera->orthographic = true; }, false},
        {"orthographic, 20 across", [&] { camera->orthographicSize = 20.0f; }, true},
        {"perspective again", [&] { camera->orthographic = false; }, false},
        {"a screen with no size",
         [&] {
             engine.screen() = wb::Screen{0, 0, 1.0f};
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(camera->MaySee(sphere, kRadius), step.seen);
    }
}

}  // namespace
