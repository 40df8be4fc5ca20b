/*
 * Routes GLFW events into DeviceInputState, which holds the pressed state, after translating keys
 * and converting cursor positions to framebuffer pixels. SetSizes has to run before the first
 * mouse event and after each resize, since every conversion uses the sizes stored last.
 */
#include "backends/glfw/GlfwInputState.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace wb {

void GlfwInputState::SetSizes(const int newWindowWidth, const int newWindowHeight,
                              const int newFramebufferWidth, const int newFramebufferHeight) {
    windowWidth = newWindowWidth;
    windowHeight = newWindowHeight;
    framebufferWidth = newFramebufferWidth;
    framebufferHeight = newFramebufferHeight;
}

void GlfwInputState::OnKey(const int glfwKey, const int glfwAction, Input& input) {
    const std::optional<Key> key = GlfwInputMapping::KeyFromGlfw(glfwKey);
    // Repeats must stop here: the next line treats whatever is not a press as a release, so a
    // repeat would let go of a key still held down.
    if (!key || glfwAction == GLFW_REPEAT) return;
    held.OnKey(*key, glfwAction == GLFW_PRESS, input);
}

void GlfwInputState::OnMouseButton(const int glfwButton, const int glfwAction, const double windowX,
                                   const double windowY, Input& input) {
    if (glfwButton != GLFW_MOUSE_BUTTON_LEFT) return;
    if (glfwAction == GLFW_PRESS)
        held.OnPointerDown(kMousePointerId, ToFramebuffer(windowX, windowY), input);
    else if (glfwAction == GLFW_RELEASE)
        held.OnPointerUp(kMousePointerId, ToFramebuffer(windowX, windowY), input);
}

// Moves are forwarded whether or not the button is down; this class does not filter them.
void GlfwInputState::OnCursorMove(const double windowX, const double windowY, Input& input) {
    held.OnPointerMove(kMousePointerId, ToFramebuffer(windowX, windowY), input);
}

void GlfwInputState::OnFocusLost(Input& input) { held.OnFocusLost(input); }

void GlfwInputState::Steer(const Vector2 stickAxis, Input& input) const { held.Steer(stickAxis, input); }

// Press, move and release all convert through here, so one drag stays in a single coordinate
// space.
Vector2 GlfwInputState::ToFramebuffer(const double windowX, const double windowY) const {
    return DeviceInputState::ToScreenPixels(windowX, windowY, windowWidth, windowHeight, framebufferWidth,
                                            framebufferHeight);
}

}  // namespace wb
