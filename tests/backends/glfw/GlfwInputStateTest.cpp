/*
 * Feeds window events by hand to the object that tracks GLFW's mouse and keyboard, and checks what
 * reaches Input. Mouse, key and focus events act on Input as they arrive, while the steering axis
 * is worked out only when Steer is called, from the keys held and the stick. EndFrame then closes
 * the frame. The fixture's two objects keep their state from frame to frame within a test, so a
 * test that loops has to release what it pressed.
 */
#include "backends/glfw/GlfwInputState.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <string>

namespace wb {
namespace {

constexpr float kDiagonal = 0.70710678f;

// A 540 × 960 window on a high-DPI screen (framebuffer 1080 × 1920), fed events as GLFW would.
class BackendsGlfwInputState : public ::testing::Test {
protected:
    // The sizes come first because pointer positions are converted with them: 1080 / 540 and 1920
    // / 960 give a factor of 2 on both axes.
    BackendsGlfwInputState() { devices.SetSizes(540, 960, 1080, 1920); }

    // The name hides wb::Key inside the tests, which is why they write the enum out in full.
    void Key(const int glfwKey, const int action) { devices.OnKey(glfwKey, action, input); }
    void Mouse(const int action, const double x, const double y) {
        devices.OnMouseButton(GLFW_MOUSE_BUTTON_LEFT, action, x, y, input);
    }
    // One frame's end: the steering axis is set, then Input forgets the frame's flags.
    Vector2 SteerAndEndFrame(const Vector2 stick = {}) {
        devices.Steer(stick, input);
        // Copied before EndFrame, so the result does not hang on what EndFrame does to the axis.
        const Vector2 axis = input.axis();
        input.EndFrame();
        return axis;
    }

    GlfwInputState devices;
    Input input;
};

TEST_F(BackendsGlfwInputState, MouseDragIsPointerZeroInFramebufferPixels) {
    devices.OnCursorMove(50.0, 50.0, input);
    EXPECT_TRUE(input.pointers().empty()) << "a hovering mouse holds nothing";

    Mouse(GLFW_PRESS, 100.0, 200.0);
    ASSERT_EQ(input.pointers().size(), 1u);
    EXPECT_EQ(input.pointers()[0].id, GlfwInputState::kMousePointerId);
    EXPECT_TRUE(input.GetPointerDown());
    // Pixels count upwards from the bottom, so y is flipped: x = 100 * 2 = 200, y = 1920 - 200 * 2
    // = 1520.
    EXPECT_EQ(input.pointerPosition(), Vector2(200.0f, 1520.0f));
    input.EndFrame();

    devices.OnCursorMove(150.0, 260.0, input);
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), Vector2(300.0f, 1400.0f));

    // The release comes at a new x with no move event before it, so the pointer has to take the
    // release's own position, 160 * 2 = 320. It leaves the list only after EndFrame, so the game
    // can still read where it was let go.
    Mouse(GLFW_RELEASE, 160.0, 260.0);
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), Vector2(320.0f, 1400.0f));
    input.EndFrame();
    EXPECT_TRUE(input.pointers().empty());
}

TEST_F(BackendsGlfwInputState, OnlyTheLeftButtonIsTheThumb) {
    devices.OnMouseButton(GLFW_MOUSE_BUTTON_RIGHT, GLFW_PRESS, 10.0, 10.0, input);
    devices.OnMouseButton(GLFW_MOUSE_BUTTON_MIDDLE, GLFW_PRESS, 10.0, 10.0, input);
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_FALSE(devices.isMouseHeld());
}

TEST_F(BackendsGlfwInputState, KeysReachInputOnChangeOnly) {
    Key(GLFW_KEY_ESCAPE, GLFW_PRESS);
    EXPECT_TRUE(input.GetKeyDown(wb::Key::Escape));
    input.EndFrame();
    Key(GLFW_KEY_ESCAPE, GLFW_REPEAT);
    // A second press with no release between is no change either, so the down flag must not come
    // up again.
    Key(GLFW_KEY_ESCAPE, GLFW_PRESS);
    EXPECT_FALSE(input.GetKeyDown(wb::Key::Escape)) << "a held key opens the settings once, not per repeat";
    EXPECT_TRUE(input.GetKey(wb::Key::Escape));
    Key(GLFW_KEY_ESCAPE, GLFW_RELEASE);
    EXPECT_FALSE(input.GetKey(wb::Key::Escape));

    Key(GLFW_KEY_F1, GLFW_PRESS);  // not a key the game reads
    for (int k = 0; k < static_cast<int>(wb::Key::Count); ++k)
        EXPECT_FALSE(input.GetKey(static_cast<wb::Key>(k)));
}

TEST_F(BackendsGlfwInputState, WasdAndArrowsSteerTheSameWay) {
    struct Case {
        const char* what;
        int first;
        int second;
        Vector2 axis;
    };
    const Case cases[] = {
        {"W D", GLFW_KEY_W, GLFW_KEY_D, {kDiagonal, kDiagonal}},
        {"Up Right", GLFW_KEY_UP, GLFW_KEY_RIGHT, {kDiagonal, kDiagonal}},
        {"S A", GLFW_KEY_S, GLFW_KEY_A, {-kDiagonal, -kDiagonal}},
        {"Down Left", GLFW_KEY_DOWN, GLFW_KEY_LEFT, {-kDiagonal, -kDiagonal}},
        {"W Down cancel", GLFW_KEY_W, GLFW_KEY_DOWN, {0.0f, 0.0f}},
        {"W and Up are one direction", GLFW_KEY_W, GLFW_KEY_UP, {0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        Key(c.first, GLFW_PRESS);
        Key(c.second, GLFW_PRESS);
        // The two directions are summed and cut to length 1: W and D give (1, 1), then 0.7071
        // each. Left alone, a diagonal would have length 1.41.
        const Vector2 held = SteerAndEndFrame();
        EXPECT_NEAR(held.x, c.axis.x, 1e-4f) << c.what;
        EXPECT_NEAR(held.y, c.axis.y, 1e-4f) << c.what;
        // Both have to be let go, as the next row uses the same devices and would inherit a held
        // key.
        Key(c.first, GLFW_RELEASE);
        Key(c.second, GLFW_RELEASE);
        EXPECT_EQ(SteerAndEndFrame(), Vector2()) << c.what << ": released keys leave the axis at rest";
    }
}

TEST_F(BackendsGlfwInputState, TheStickAddsToTheKeys) {
    Key(GLFW_KEY_D, GLFW_PRESS);
    // D gives (1, 0) and the stick (0, 1); the sum is cut to length 1 like two keys.
    const Vector2 both = SteerAndEndFrame({0.0f, 1.0f});
    EXPECT_NEAR(both.x, kDiagonal, 1e-4f);
    EXPECT_NEAR(both.y, kDiagonal, 1e-4f);
    Key(GLFW_KEY_D, GLFW_RELEASE);
    // A length below 1 passes unchanged, so a stick pushed halfway steers at half strength.
    EXPECT_EQ(SteerAndEndFrame({-0.5f, 0.0f}), Vector2(-0.5f, 0.0f));
}

TEST_F(BackendsGlfwInputState, FocusLossLetsGoOfEverythingWithoutAClick) {
    Mouse(GLFW_PRESS, 100.0, 100.0);
    Key(GLFW_KEY_W, GLFW_PRESS);
    Key(GLFW_KEY_SPACE, GLFW_PRESS);
    // Ends the frame of the presses, so their down flags do not mix with what the focus loss does.
    SteerAndEndFrame();

    devices.OnFocusLost(input);
    // GLFW then sends releases for what was down; they must not reach the game as a release over a button.
    Mouse(GLFW_RELEASE, 100.0, 100.0);
    Key(GLFW_KEY_W, GLFW_RELEASE);
    Key(GLFW_KEY_SPACE, GLFW_RELEASE);
    EXPECT_TRUE(input.pointers().empty());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_FALSE(input.GetKey(wb::Key::W));
    EXPECT_FALSE(input.GetKey(wb::Key::Space));
    EXPECT_EQ(SteerAndEndFrame(), Vector2()) << "nothing steers once focus is gone";

    // Back in focus, a new press works as ever.
    Mouse(GLFW_PRESS, 20.0, 40.0);
    Key(GLFW_KEY_W, GLFW_PRESS);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetKeyDown(wb::Key::W));
    EXPECT_EQ(SteerAndEndFrame(), Vector2(0.0f, 1.0f));
}

}  // namespace
}  // namespace wb
