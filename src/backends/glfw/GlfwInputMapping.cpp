/*
 * Turns raw GLFW stick values and key codes into the engine's own. Both functions are stateless,
 * so the result depends on the arguments alone.
 */
#include "backends/glfw/GlfwInputMapping.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace wb {

Vector2 GlfwInputMapping::StickAxis(const float glfwX, const float glfwY) {
    const Vector2 stick(glfwX, -glfwY);
    const float length = stick.magnitude();
    // Also keeps a zero length out of the division below.
    if (length <= kStickDeadZone) return Vector2();
    // The dead zone is radial, so a diagonal push is not cut off more than a straight one.
    const float rescaled = (length - kStickDeadZone) / (1.0f - kStickDeadZone);
    // A length of 0.6 rescales to (0.6 - 0.2) / 0.8 = 0.5 with its direction kept. A corner push
    // of (1, 1) is about 1.41 long and is capped at 1.
    return stick * ((rescaled < 1.0f ? rescaled : 1.0f) / length);
}

std::optional<Key> GlfwInputMapping::KeyFromGlfw(const int glfwKey) {
    // The offset carries over only while Key lists its letters, and its digits below,
    // consecutively in GLFW's order.
    if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
    if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (glfwKey - GLFW_KEY_0));
    switch (glfwKey) {
        case GLFW_KEY_UP: return Key::Up;
        case GLFW_KEY_DOWN: return Key::Down;
        case GLFW_KEY_LEFT: return Key::Left;
        case GLFW_KEY_RIGHT: return Key::Right;
        case GLFW_KEY_ESCAPE: return Key::Escape;
        case GLFW_KEY_SPACE: return Key::Space;
        case GLFW_KEY_ENTER: return Key::Enter;
        case GLFW_KEY_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace wb
