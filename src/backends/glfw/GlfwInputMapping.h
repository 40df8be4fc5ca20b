#pragma once

#include <optional>

#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace wb {

// The pure arithmetic between GLFW's device values and the engine's Input, kept apart from the window so
// that it can be checked without one.
struct GlfwInputMapping {
    // Stick deflections shorter than this read as zero: a worn stick at rest never sits exactly at 0.
    static constexpr float kStickDeadZone = 0.2f;

    // A gamepad stick as GLFW reports it (y positive downwards) to y up, with the dead zone cut out and the
    // rest rescaled so that a push just past the dead zone gives a vector near zero, not a jump to 0.2.
    static Vector2 StickAxis(float glfwX, float glfwY);
    // The engine key for a GLFW key code; none for the keys the game does not read. The keypad's Enter is
    // Enter too.
    static std::optional<Key> KeyFromGlfw(int glfwKey);
};

}  // namespace wb
