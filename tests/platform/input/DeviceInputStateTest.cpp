/*
 * Checks how raw device events become the game's input. Static helpers turn held keys and a stick
 * into one steering axis and map surface points to screen pixels. A DeviceInputState instance
 * remembers which pointer ids are held and passes their changes on to Input, so that events for
 * ids it does not hold are dropped. EndFrame on Input closes a frame and takes released pointers
 * off the list.
 */
#include "platform/input/DeviceInputState.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Expectations.h"

namespace wb {
namespace {

// 1 / √2, the x and y of a unit vector at 45 degrees.
constexpr float kDiagonal = 0.70710678f;

using test::ExpectNear;

TEST(PlatformDeviceInputState, KeysGiveAUnitAxisAndOppositesCancel) {
    struct Case {
        const char* what;
        SteeringKeys keys;
        Vector2 axis;
    };
    const Case cases[] = {
        {"nothing held", {}, {0.0f, 0.0f}},
        {"up", {.up = true}, {0.0f, 1.0f}},
        {"down", {.down = true}, {0.0f, -1.0f}},
        {"left", {.left = true}, {-1.0f, 0.0f}},
        {"right", {.right = true}, {1.0f, 0.0f}},
        {"up and right", {.up = true, .right = true}, {kDiagonal, kDiagonal}},
        {"down and left", {.down = true, .left = true}, {-kDiagonal, -kDiagonal}},
        {"up and down", {.up = true, .down = true}, {0.0f, 0.0f}},
        {"left, right and up", {.up = true, .left = true, .right = true}, {0.0f, 1.0f}},
        {"all four", {true, true, true, true}, {0.0f, 0.0f}},
    };
    // Opposites cancel before the length is brought to one: left, right and up give (0, 1), a full
    // push and not a shortened one.
    for (const Case& c : cases) ExpectNear(DeviceInputState::KeyAxis(c.keys), c.axis, c.what);
}

TEST(PlatformDeviceInputState, KeysAndStickAddUpToLengthOne) {
    // (1, 0) + (0, 1) has length 1.41 and is cut to one. The lone stick's 0.5 is under the limit
    // and stays, so the sum is capped, not normalised.
    ExpectNear(DeviceInputState::SteeringAxis({1.0f, 0.0f}, {0.0f, 1.0f}), {kDiagonal, kDiagonal},
               "both full");
    ExpectNear(DeviceInputState::SteeringAxis({1.0f, 0.0f}, {-1.0f, 0.0f}), {0.0f, 0.0f}, "opposed");
    ExpectNear(DeviceInputState::SteeringAxis({0.0f, 0.0f}, {0.5f, 0.0f}), {0.5f, 0.0f}, "stick alone keeps");
}

TEST(PlatformDeviceInputState, SurfacePointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        double x;
        double y;
        int framebufferWidth;
        int framebufferHeight;
        Vector2 pixels;
    };
    // A 540 × 960 window or page; at ratio 2 its drawing surface is 1080 × 1920.
    const Case cases[] = {
        {"top left, ratio 1", 0.0, 0.0, 540, 960, {0.0f, 960.0f}},
        {"bottom right, ratio 1", 540.0, 960.0, 540, 960, {540.0f, 0.0f}},
        {"inside, ratio 1", 100.0, 200.0, 540, 960, {100.0f, 760.0f}},
        {"top left, ratio 2", 0.0, 0.0, 1080, 1920, {0.0f, 1920.0f}},
        {"inside, ratio 2", 100.0, 200.0, 1080, 1920, {200.0f, 1520.0f}},
        {"half a unit, ratio 2", 0.5, 959.5, 1080, 1920, {1.0f, 1.0f}},
        {"a fractional CSS pixel at ratio 3", 130.5, 281.25, 1620, 2880, {391.5f, 2036.25f}},
    };
    // Each axis is scaled by framebuffer size over window size and y is flipped: (100, 200) at
    // ratio 2 gives x = 100 × 2 = 200 and y = (960 - 200) × 2 = 1520.
    for (const Case& c : cases)
        ExpectNear(
            DeviceInputState::ToScreenPixels(c.x, c.y, 540, 960, c.framebufferWidth, c.framebufferHeight),
            c.pixels, c.what);
    // With a window size of zero there is no ratio to scale by; the result is the origin.
    ExpectNear(DeviceInputState::ToScreenPixels(10.0, 10.0, 0, 0, 0, 0), {0.0f, 0.0f}, "minimised");
}

TEST(PlatformDeviceInputState, SeveralFingersAreHeldApartAndOnlyChangesReachInput) {
    DeviceInputState held;
    Input input;
    held.OnPointerDown(7, {100.0f, 200.0f}, input);
    held.OnPointerDown(9, {400.0f, 900.0f}, input);
    held.OnPointerDown(7, {120.0f, 220.0f}, input);  // a repeated down of a held finger is no new press
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_EQ(input.pointers()[0].position, Vector2(100.0f, 200.0f));
    input.EndFrame();

    held.OnPointerMove(7, {150.0f, 260.0f}, input);
    held.OnPointerUp(9, {410.0f, 905.0f}, input);
    held.OnPointerMove(3, {1.0f, 1.0f}, input);  // never pressed: not held
    held.OnPointerUp(3, {1.0f, 1.0f}, input);
    // A released finger stays listed with releasedThisFrame set until EndFrame, hence two pointers
    // here and one afterwards.
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_TRUE(input.pointers()[0].isDown);
    EXPECT_EQ(input.pointers()[0].position, Vector2(150.0f, 260.0f));
    EXPECT_TRUE(input.pointers()[1].releasedThisFrame);
    input.EndFrame();
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_TRUE(held.isPointerHeld(7));
    EXPECT_FALSE(held.isPointerHeld(9));

    // The system takes a finger: gone without a release.
    held.OnPointerDown(11, {5.0f, 5.0f}, input);
    input.EndFrame();
    // A cancel takes the pointer off the list at once, with no EndFrame in between.
    held.OnPointerCancel(11, input);
    EXPECT_FALSE(held.isPointerHeld(11));
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, 7);

    // Focus goes: the finger still down when it comes back lifts without a release over a button.
    held.OnFocusLost(input);
    // Losing focus already dropped id 7, so this up finds no held finger and reports no release.
    held.OnPointerUp(7, {150.0f, 260.0f}, input);
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_FALSE(input.GetPointerUp());
}

}  // namespace
}  // namespace wb
