/*
 * Drives damage numbers, kill pops and screen shake on a small hand-built scene, without the game
 * around them. EffectsScene puts all three on one full-screen element and gives them a main
 * camera. The tests call Show, Pop or Kick directly, step frames and read the live labels, the pop
 * images and the camera's view offset. One frame runs after construction before the first effect
 * is asked for. Reduced motion comes from the stored settings, so it is chosen when the scene is
 * constructed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feel/DamageNumbers.h"
#include "feel/KillPops.h"
#include "feel/ScreenShake.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "run/AccessSettings.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// A screen canvas with the effects on a full-screen element, and a main camera 10 units behind the origin
// looking at it.
struct EffectsScene {
    test::TestScene world;
    // These four point at components of world's scene and are valid only as long as it lives.
    Camera* camera = nullptr;
    DamageNumbers* numbers = nullptr;
    KillPops* pops = nullptr;
    ScreenShake* shake = nullptr;

    // One number caps both the labels and the pops. The settings are stored before any effect
    // component is created, so they are in place whenever a component reads them.
    explicit EffectsScene(const int maxLabels = 4, const bool reducedMotion = false) {
        AccessSettings settings;
        settings.reducedMotion = reducedMotion;
        WriteAccessSettings(world.engine.store(), settings);
        Scene& scene = *world.scene;
        Scene::ConstructionScope scope(scene);
        GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.tag = Camera::kMainCameraTag;
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<Camera>();
        Canvas& canvas = UiFactory::CreateCanvas(scene);
        RectTransform& layer = UiFactory::CreateRect(canvas.rectTransform(), "Effects");
        layer.StretchToParent();
        numbers = &layer.gameObject().AddComponent<DamageNumbers>();
        // The caps are set before the first frame runs, while no label or pop has been asked for
        // yet.
        numbers->look.maxLabels = maxLabels;
        pops = &layer.gameObject().AddComponent<KillPops>();
        pops->look.maxPops = maxLabels;
        shake = &layer.gameObject().AddComponent<ScreenShake>();
    }

    // Texts come in slot order, not in order of age, so a label that was taken over shows its new
    // text at its old place in the list.
    std::vector<std::string> LiveTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < numbers->labelCount(); ++i)
            if (numbers->label(i).live) texts.emplace_back(numbers->label(i).text);
        return texts;
    }
};

// Stand-ins for targets: only their addresses tell them apart.
int targets[1000];

struct Hit {
    int target;
    float damage;
    // Game seconds to let pass before the hit.
    float after = 0.0f;
};

TEST(FeelDamageNumbers, HitsOnOneTargetCloseTogetherShareALabelAndTheLabelsAreCapped) {
    struct Case {
        const char* what;
        std::vector<Hit> hits;
        std::vector<std::string> shown;
    };
    // Sums are rounded for display: 10 + 10 + 12.5 is 32.5 and shows 33, while 0.2 would round to
    // 0 but shows 1. The window ends somewhere between 0.2 and 0.4 seconds, and the older label is
    // still live after it. In the last case the fifth target finds all four slots in use and takes
    // slot 0, the oldest, so "5" comes first.
    const std::vector<Case> cases = {
        {"one hit", {{0, 12.0f}}, {"12"}},
        {"a fraction rounds, and a scratch still shows", {{0, 0.2f}, {1, 7.6f}}, {"1", "8"}},
        {"three at once on one target add up", {{0, 10.0f}, {0, 10.0f}, {0, 12.5f}}, {"33"}},
        {"within the window they still add up", {{0, 10.0f}, {0, 5.0f, 0.2f}}, {"15"}},
        {"after the window a new label", {{0, 10.0f}, {0, 5.0f, 0.4f}}, {"10", "5"}},
        {"two targets keep their own", {{0, 10.0f}, {1, 4.0f}, {0, 1.0f}}, {"11", "4"}},
        {"past the cap the oldest is taken over",
         {{0, 1.0f}, {1, 2.0f, 0.05f}, {2, 3.0f, 0.05f}, {3, 4.0f, 0.05f}, {4, 5.0f, 0.05f}},
         {"5", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsScene s;
        s.world.Frame();
        for (const Hit& hit : c.hits) {
            // In frames of at most a twentieth: the engine cuts a longer one short.
            for (float left = hit.after; left > 1e-6f; left -= 0.05f) s.world.Frame(std::min(left, 0.05f));
            s.numbers->Show(&targets[hit.target], {}, hit.damage);
        }
        s.world.Frame();
        EXPECT_EQ(s.LiveTexts(), c.shown);
    }
}

TEST(FeelDamageNumbers, AThousandTargetsHitAtOnceShowNoMoreLabelsThanTheCap) {
    EffectsScene s(24);
    s.world.Frame();
    for (int frame = 0; frame < 30; ++frame) {
        // A thousand different targets leave nothing to add up within a frame, so the 24 slots are
        // taken over again and again.
        for (int& target : targets) s.numbers->Show(&target, {0.0f, 0.0f, 5.0f}, 3.0f);
        s.world.Frame();
        ASSERT_EQ(s.numbers->labelCount(), 24) << "the labels are made once and reused";
        EXPECT_LE(s.numbers->liveCount(), 24);
    }
}

TEST(FeelDamageNumbers, ALabelRisesOverItsTargetFadesAndGoes) {
    EffectsScene s;
    s.world.Frame();
    const Vector3 target{1.0f, 0.0f, 0.0f};
    s.numbers->Show(&targets[0], target, 9.0f);
    s.world.Frame();
    // The expected point is the camera's own projection of the spot heightAbove over the target.
    // The label has already had a frame to rise, so its height is only checked to be at or above
    // that point.
    const Vector3 over = s.camera->WorldToScreenPoint(target + Vector3::up() * s.numbers->look.heightAbove);
    DamageNumbers::LabelState first = s.numbers->label(0);
    ASSERT_TRUE(first.live);
    EXPECT_NEAR(first.screenPosition.x, over.x, 0.5f);
    EXPECT_GE(first.screenPosition.y, over.y);
    EXPECT_FLOAT_EQ(first.alpha, 1.0f);

    float lastY = first.screenPosition.y;
    float lastAlpha = first.alpha;
    bool faded = false;
    while (s.numbers->label(0).live) {
        s.world.Frame();
        const DamageNumbers::LabelState now = s.numbers->label(0);
        // The state of a label that has gone is not compared, so lastY keeps the height of the
        // last live frame for the check after the loop.
        if (!now.live) break;
        EXPECT_GE(now.screenPosition.y, lastY);
        EXPECT_LE(now.alpha, lastAlpha);
        faded = faded || now.alpha < 0.5f;
        lastY = now.screenPosition.y;
        lastAlpha = now.alpha;
    }
    EXPECT_TRUE(faded);
    EXPECT_GT(lastY, first.screenPosition.y);
    EXPECT_EQ(s.numbers->liveCount(), 0);
}

TEST(FeelKillPops, PopsAreCappedAndGoAfterTheirTime) {
    EffectsScene s(3);
    s.world.Frame();
    // All five pops are asked for before a frame runs, so none has had time to end and only the
    // cap can bring the count down to three.
    for (int i = 0; i < 5; ++i) s.pops->Pop({0.0f, 0.0f, 2.0f});
    s.world.Frame();
    EXPECT_EQ(s.pops->liveCount(), 3);
    s.world.Frames(20);
    EXPECT_EQ(s.pops->liveCount(), 0);
}

TEST(FeelKillPops, APuffBurstsOutwardAndOnlyFadesWithReducedMotion) {
    for (const bool reducedMotion : {false, true}) {
        SCOPED_TRACE(reducedMotion ? "reduced motion" : "full motion");
        EffectsScene s(1, reducedMotion);
        s.world.Frame();
        s.pops->Pop({0.0f, 0.0f, 2.0f});
        s.world.Frames(6);
        ASSERT_EQ(s.pops->liveCount(), 1);
        // Stays 0 when no KillPop image is found, which fails either branch below. The cap of one
        // leaves a single pop to measure.
        float scale = 0.0f;
        for (const Image* image : s.world.scene->FindObjectsOfType<Image>())
            if (image->gameObject().name == "KillPop") scale = image->transform().localScale().x;
        if (reducedMotion) {
            EXPECT_FLOAT_EQ(scale, 1.0f);
        } else {
            EXPECT_GT(scale, 1.2f);
        }
    }
}

TEST(FeelScreenShake, MovesOnlyTheDrawnViewAndNotAtAllWithReducedMotion) {
    for (const bool reducedMotion : {false, true}) {
        SCOPED_TRACE(reducedMotion ? "reduced motion" : "full motion");
        EffectsScene s(4, reducedMotion);
        s.world.Frame();
        const Vector3 before = s.camera->transform().position();
        const Vector3 seen = s.camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f});
        s.shake->Kick(0.5f);
        float largest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            s.world.Frame();
            EXPECT_EQ(s.camera->transform().position(), before) << "the transform never shakes";
            EXPECT_EQ(s.camera->WorldToScreenPoint({1.0f, 1.0f, 0.0f}), seen) << "what the game sees stays";
            largest = std::max(largest, s.camera->viewOffset.magnitude());
            // A kick of 0.5 may move the view by up to 0.5 along each of two axes, so the longest
            // offset is 0.5 times the square root of two, about 0.707. The factor is rounded up a
            // little for float error.
            EXPECT_LE(s.camera->viewOffset.magnitude(), 0.5f * 1.4143f);
        }
        if (reducedMotion) {
            EXPECT_EQ(largest, 0.0f);
        } else {
            EXPECT_GT(largest, 0.1f);
        }
        EXPECT_EQ(s.camera->viewOffset, Vector3::zero()) << "at rest once the shake is over";
        EXPECT_EQ(s.camera->drawnPosition(), before);
    }
}

TEST(FeelScreenShake, TheDrawnPositionFollowsTheOffsetAlongTheCamerasAxes) {
    EffectsScene s;
    // The quarter turn moves the camera's right off the world's x axis, so an offset added along
    // the world's axes would miss the expected point.
    s.camera->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    s.camera->viewOffset = {1.0f, 2.0f, 0.0f};
    const Vector3 moved = s.camera->drawnPosition() - s.camera->transform().position();
    EXPECT_NEAR((moved - (s.camera->transform().right() + s.camera->transform().up() * 2.0f)).magnitude(),
                0.0f, 1e-5f);
}

}  // namespace
}  // namespace wb
