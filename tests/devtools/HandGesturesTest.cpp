/*
 * Drives the hand overlay with simulated pointer input and checks where the hand is drawn, when it
 * is hidden and how the press pulse and ring run. HandOverlay builds the overlay from the shared
 * content; its pointer helpers change the input first and then step one frame, so a check after
 * them reads a state that has already seen the event. Tests that change a closing limit on the
 * hand do so before the first frame.
 */
#include "devtools/HandGestures.h"

#include <gtest/gtest.h>

#include "content/DevToolsBuilder.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceInputState.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

namespace wb {
namespace {

using Mode = HandGestures::handType;

// The overlay as `wingbound --hand MODE` builds it, from the real content, on a 1080 × 1920 screen.
struct HandOverlay {
    test::TestScene world;
    HandGestures* hand = nullptr;

    // The builder puts the hand into the scene, so it is looked up there afterwards; the helpers
    // below use the pointer unchecked.
    explicit HandOverlay(const Mode mode) {
        DevToolsOptions options;
        options.hand = mode;
        DevToolsBuilder::AddOverlays(*world.scene, test::GameSceneFixture::SharedContent().devtools, options);
        hand = world.scene->FindObjectOfType<HandGestures>();
    }

    Input& input() { return world.engine.input(); }
    void Press(const Vector2 at) {
        input().PressPointer(0, at);
        world.Frame();
    }
    void Release(const Vector2 at) {
        input().ReleasePointer(0, at);
        world.Frame();
    }
    // Takes two frames, one with the pointer down and one with it up, so the overlay gets a frame
    // to see each.
    void Tap(const Vector2 at) {
        Press(at);
        Release(at);
    }
    Vector2 handAt() const { return hand->handArea->GetComponent<RectTransform>()->screenPosition(); }
    // Both the hand's own flag and its image must be on; if the two disagree, the hand counts as
    // hidden.
    bool shown() const { return hand->isHandOn && hand->handObject->enabled(); }
    float areaScale() const { return hand->handArea->transform().localScale().x; }
};

TEST(HandGestures, FollowsThePointerFromTheStartUnlessItWaitsForAHold) {
    for (const Mode mode :
         {Mode::neverClose, Mode::CloseafterClick, Mode::CloseAfterTime, Mode::drawOnlyHolding}) {
        HandOverlay overlay(mode);
        overlay.world.Frame();
        ASSERT_NE(overlay.hand->handObject, nullptr);
        EXPECT_EQ(overlay.shown(), mode != Mode::drawOnlyHolding) << static_cast<int>(mode);
        overlay.input().MovePointer(0, {300.0f, 400.0f});
        overlay.world.Frame();
        // A hand that waits for a hold is still hidden here, so its position is left open.
        if (mode != Mode::drawOnlyHolding) {
            EXPECT_FLOAT_EQ(overlay.handAt().x, 300.0f);
            EXPECT_FLOAT_EQ(overlay.handAt().y, 400.0f);
        }
    }
}

TEST(HandGestures, FollowsAHoveringMouse) {
    HandOverlay overlay(Mode::neverClose);
    DeviceInputState device;
    overlay.world.Frame();
    // The move comes in through the device layer with no button down; GetPointer staying false
    // shows that the hand needs no press to follow.
    device.OnPointerMove(0, {250.0f, 700.0f}, overlay.input());
    overlay.world.Frame();
    EXPECT_FLOAT_EQ(overlay.handAt().x, 250.0f);
    EXPECT_FLOAT_EQ(overlay.handAt().y, 700.0f);
    EXPECT_FALSE(overlay.input().GetPointer());
}

TEST(HandGestures, CloseAfterClickHidesAtTheThirdPressAndCountsNoMore) {
    HandOverlay overlay(Mode::CloseafterClick);
    // Taps one and two leave the hand up; the third press hides it in the press frame, before any
    // release.
    overlay.hand->closingClick = 3;
    overlay.world.Frame();
    overlay.Tap({100.0f, 100.0f});
    overlay.Tap({200.0f, 200.0f});
    EXPECT_TRUE(overlay.shown());
    overlay.Press({300.0f, 300.0f});
    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(overlay.hand->currentClick, 3);
    overlay.Release({300.0f, 300.0f});

    // Hidden, it stays where it was last placed; presses are not counted, yet the pulse still runs.
    overlay.Press({700.0f, 900.0f});
    EXPECT_EQ(overlay.hand->currentClick, 3);
    EXPECT_FALSE(overlay.shown());
    EXPECT_FLOAT_EQ(overlay.handAt().x, 300.0f);
    overlay.world.Frame();
    EXPECT_LT(overlay.areaScale(), 1.0f);
}

TEST(HandGestures, DrawOnlyHoldingShowsThePressingHandAtThePressAndHidesItAtTheRelease) {
    HandOverlay overlay(Mode::drawOnlyHolding);
    const HandContent& look = test::GameSceneFixture::SharedContent().devtools.hand;
    overlay.world.Frame();
    EXPECT_FALSE(overlay.shown());
    overlay.Press({500.0f, 600.0f});
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.hand->handObject->sprite, look.pressSprite);
    EXPECT_FLOAT_EQ(overlay.handAt().x, 500.0f);
    EXPECT_FLOAT_EQ(overlay.handAt().y, 600.0f);
    overlay.Release({500.0f, 600.0f});
    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(overlay.hand->handObject->sprite, look.handSprite);
}

TEST(HandGestures, CloseAfterTimeCountsOnlyUnpausedGameTime) {
    HandOverlay overlay(Mode::CloseAfterTime);
    overlay.hand->closingTime = 5;
    // A frame of zero length lets the overlay start before time counts. Then 240 frames give 4 s,
    // the 600 paused ones add nothing, 50 more reach about 4.83 s and the last 20 about 5.17 s,
    // past the limit of 5.
    overlay.world.Frame(0.0f);
    overlay.world.Frames(240, 1.0f / 60.0f);
    overlay.world.engine.time().timeScale = 0.0f;
    overlay.world.Frames(600, 1.0f / 60.0f);
    EXPECT_TRUE(overlay.shown());
    overlay.world.engine.time().timeScale = 1.0f;
    overlay.world.Frames(50, 1.0f / 60.0f);
    EXPECT_TRUE(overlay.shown());
    overlay.world.Frames(20, 1.0f / 60.0f);
    EXPECT_FALSE(overlay.shown());
}

TEST(HandGestures, EachPressRestartsThePulseFromTheRestScale) {
    HandOverlay overlay(Mode::neverClose);
    overlay.world.Frame();
    overlay.Press({100.0f, 100.0f});
    overlay.world.Frame();
    const float oneFrameIn = overlay.areaScale();
    EXPECT_LT(oneFrameIn, 1.0f);
    overlay.Release({100.0f, 100.0f});
    overlay.world.Frames(4);
    // With an equal scale here, the check below could not tell a restarted pulse from one that
    // simply went on.
    ASSERT_NE(overlay.areaScale(), oneFrameIn);

    overlay.Press({100.0f, 100.0f});
    overlay.world.Frame();
    EXPECT_FLOAT_EQ(overlay.areaScale(), oneFrameIn);
    overlay.world.Frames(60);
    EXPECT_FLOAT_EQ(overlay.areaScale(), 1.0f);
    EXPECT_TRUE(overlay.shown());
}

TEST(HandGestures, ThePressRingShowsAtThePressGrowsAndGoes) {
    HandOverlay overlay(Mode::neverClose);
    const HandGestures::Pulse pulse = overlay.hand->pulse;
    ASSERT_TRUE(overlay.hand->willShowClickFeedBack);
    overlay.world.Frame();
    GameObject& ring = *overlay.hand->clickFeedBackArea;
    EXPECT_FALSE(ring.activeSelf());
    overlay.Press({640.0f, 480.0f});
    EXPECT_FALSE(ring.activeSelf());
    // Cutting the delay to whole frames and adding one gets past it at 60 frames a second: 0.25 s
    // would give 15 + 1 = 16 frames.
    overlay.world.Frames(static_cast<int>(pulse.feedbackDelay * 60.0f) + 1);
    EXPECT_TRUE(ring.activeSelf());
    EXPECT_FLOAT_EQ(ring.GetComponent<RectTransform>()->screenPosition().x, 640.0f);
    // Half the ring's life later it must be partly grown; the whole life added after that takes it
    // past its end.
    overlay.world.Frames(static_cast<int>(pulse.feedbackSeconds * 60.0f) / 2);
    const float half = overlay.hand->clickFeedBackImage->transform().localScale().x;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    overlay.world.Frames(static_cast<int>(pulse.feedbackSeconds * 60.0f));
    EXPECT_FALSE(ring.activeSelf());
}

}  // namespace
}  // namespace wb
