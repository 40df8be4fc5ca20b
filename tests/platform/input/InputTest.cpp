/*
 * Drives an Input object by hand through simulated frames and checks what a reader sees between
 * the calls. Presses, releases, moves, keys and the axis go in first, the getters are read next,
 * and EndFrame then closes the frame, clearing the one-frame flags and dropping released pointers.
 * Reading after EndFrame instead of before it would miss the down and up edges.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace wb {
namespace {

TEST(InputPointer, PressAndReleaseLastOneFrame) {
    Input input;
    input.PressPointer(0, {100, 200});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), Vector2(100, 200));
    input.EndFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());

    // The release carries its own position, which replaces the one from the move: (160, 260) is
    // what remains, not (150, 250).
    input.MovePointer(0, {150, 250});
    input.ReleasePointer(0, {160, 260});
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
    input.EndFrame();
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_EQ(input.pointerPosition(), Vector2(160, 260)) << "the last position is remembered";
}

TEST(InputPointer, TapWithinOneFrameIsSeenAsPressAndRelease) {
    Input input;
    input.PressPointer(3, {10, 10});
    input.ReleasePointer(3, {10, 10});
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    // A released pointer stays listed until EndFrame, so a reader polling once per frame can't
    // miss a quick tap.
    ASSERT_EQ(input.pointers().size(), 1u);
    input.EndFrame();
    EXPECT_TRUE(input.pointers().empty());
}

TEST(InputPointer, SeveralFingersAtOnceKeepTheFirstAsPrimary) {
    Input input;
    input.PressPointer(1, {10, 10});
    input.EndFrame();
    input.PressPointer(2, {500, 900});
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 10));
    EXPECT_FALSE(input.GetPointerDown()) << "the second finger's press is not the primary's";
    EXPECT_TRUE(input.pointers()[1].pressedThisFrame);
    // Finger 1 stays primary until EndFrame removes it. Finger 2 then moves up to primary, and the
    // position jumps from (12, 12) to (500, 900).
    input.ReleasePointer(1, {12, 12});
    input.EndFrame();
    EXPECT_EQ(input.pointerPosition(), Vector2(500, 900));
}

TEST(InputPointer, CancelLetsEverythingGoWithoutReleases) {
    Input input;
    input.PressPointer(1, {10, 10});
    input.PressPointer(2, {20, 20});
    input.PressKey(Key::W);
    input.SetAxis({0, 1});
    input.CancelAll();
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerUp()) << "a cancel is not a release, so it clicks nothing";
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_EQ(input.axis(), Vector2());
    // The remembered position is that of finger 1, the primary, not of finger 2 pressed after it.
    EXPECT_EQ(input.pointerPosition(), Vector2(10, 10));
}

TEST(InputKeys, DownOnlyInTheFrameOfThePress) {
    Input input;
    input.PressKey(Key::C);
    EXPECT_TRUE(input.GetKeyDown(Key::C));
    EXPECT_TRUE(input.GetKey(Key::C));
    EXPECT_FALSE(input.GetKeyDown(Key::F));
    input.EndFrame();
    input.PressKey(Key::C);  // key repeat from the window system is not a new press
    EXPECT_FALSE(input.GetKeyDown(Key::C));
    input.ReleaseKey(Key::C);
    EXPECT_FALSE(input.GetKey(Key::C));
}

TEST(InputAxis, SteeringVectorIsClampedToLengthOne) {
    Input input;
    // (1, 1) has length √2, about 1.414, so it is scaled down to about (0.707, 0.707). The shorter
    // (0.5, 0) below passes through unscaled.
    input.SetAxis({1, 1});
    EXPECT_NEAR(input.axis().magnitude(), 1.0f, 1e-6f);
    input.SetAxis({0.5f, 0});
    EXPECT_EQ(input.axis(), Vector2(0.5f, 0));
}

}  // namespace
}  // namespace wb
