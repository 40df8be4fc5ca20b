#pragma once

#include "backends/glfw/GlfwInputMapping.h"
#include "platform/input/DeviceInputState.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace wb {

// What the window has seen of the keyboard and mouse, turned into Input calls. The window's GLFW callbacks
// hand their events here (GLFW's key codes and actions as they come), so the routing can be checked
// without a window; DeviceInputState keeps what is held and passes only changes on.
class GlfwInputState {
public:
    // The left mouse button is the thumb: pointer 0.
    static constexpr int kMousePointerId = 0;

    // Window size in screen units and framebuffer size in pixels, for the cursor conversion.
    void SetSizes(int windowWidth, int windowHeight, int framebufferWidth, int framebufferHeight);

    void OnKey(int glfwKey, int glfwAction, Input& input);
    void OnMouseButton(int glfwButton, int glfwAction, double windowX, double windowY, Input& input);
    void OnCursorMove(double windowX, double windowY, Input& input);
    // Everything held is let go without release events (Input::CancelAll), and the releases GLFW sends
    // after a focus loss are then ignored: the mouse coming up over a button must not click it.
    void OnFocusLost(Input& input);
    // Once per frame after the events: the held steering keys plus the stick (already through
    // GlfwInputMapping::StickAxis) become Input's axis, zero when nothing is held.
    void Steer(Vector2 stickAxis, Input& input) const;

    SteeringKeys steeringKeys() const { return held.steeringKeys(); }
    bool isMouseHeld() const { return held.isPointerHeld(kMousePointerId); }

private:
    Vector2 ToFramebuffer(double windowX, double windowY) const;

    DeviceInputState held;
    int windowWidth = 0;
    int windowHeight = 0;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
};

}  // namespace wb
