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
    if (!key) return;
    bool& held = keysHeld[static_cast<size_t>(*key)];
    if (glfwAction == GLFW_PRESS && !held) {
        held = true;
        input.PressKey(*key);
    } else if (glfwAction == GLFW_RELEASE && held) {
        held = false;
        input.ReleaseKey(*key);
    }
}

void GlfwInputState::OnMouseButton(const int glfwButton, const int glfwAction, const double windowX,
                                   const double windowY, Input& input) {
    if (glfwButton != GLFW_MOUSE_BUTTON_LEFT) return;
    if (glfwAction == GLFW_PRESS && !mouseHeld) {
        mouseHeld = true;
        input.PressPointer(kMousePointerId, ToFramebuffer(windowX, windowY));
    } else if (glfwAction == GLFW_RELEASE && mouseHeld) {
        mouseHeld = false;
        input.ReleasePointer(kMousePointerId, ToFramebuffer(windowX, windowY));
    }
}

void GlfwInputState::OnCursorMove(const double windowX, const double windowY, Input& input) {
    if (mouseHeld) input.MovePointer(kMousePointerId, ToFramebuffer(windowX, windowY));
}

void GlfwInputState::OnFocusLost(Input& input) {
    keysHeld.fill(false);
    mouseHeld = false;
    input.CancelAll();
}

void GlfwInputState::Steer(const Vector2 stickAxis, Input& input) const {
    input.SetAxis(GlfwInputMapping::SteeringAxis(GlfwInputMapping::KeyAxis(steeringKeys()), stickAxis));
}

SteeringKeys GlfwInputState::steeringKeys() const {
    return SteeringKeys{IsHeld(Key::W) || IsHeld(Key::Up), IsHeld(Key::S) || IsHeld(Key::Down),
                        IsHeld(Key::A) || IsHeld(Key::Left), IsHeld(Key::D) || IsHeld(Key::Right)};
}

Vector2 GlfwInputState::ToFramebuffer(const double windowX, const double windowY) const {
    return GlfwInputMapping::WindowToFramebuffer(windowX, windowY, windowWidth, windowHeight,
                                                 framebufferWidth, framebufferHeight);
}

}  // namespace wb
