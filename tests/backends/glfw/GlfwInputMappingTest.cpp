/*
 * Checks how raw GLFW stick positions become a steering axis and how GLFW key codes become the
 * game's keys. Both tests walk a table of inputs and expected results, calling the mapping
 * directly, and neither opens a window. The key test then turns the question round and scans
 * GLFW's range of codes, to see that no game key is left without a physical one.
 */
#include "backends/glfw/GlfwInputMapping.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <array>
#include <cmath>
#include <string>

#include "support/Expectations.h"

namespace wb {
namespace {

constexpr float kDiagonal = 0.70710678f;

using test::ExpectNear;

TEST(BackendsGlfwInputMapping, StickHasARescaledDeadZoneAndYUp) {
    struct Case {
        const char* what;
        float glfwX;
        float glfwY;
        Vector2 axis;
    };
    // The zone is cut off and the rest stretched back over 0 to 1. The "half down" row fits a zone
    // of 0.2, as (0.6 - 0.2) / 0.8 = 0.5, which puts 0.21 at 0.01 / 0.8 = 0.0125.
    const float justPast =
        (0.21f - GlfwInputMapping::kStickDeadZone) / (1.0f - GlfwInputMapping::kStickDeadZone);
    const Case cases[] = {
        {"at rest", 0.0f, 0.0f, {0.0f, 0.0f}},
        {"resting drift on one axis", 0.15f, 0.0f, {0.0f, 0.0f}},
        {"resting drift on both axes (radial zone)", 0.12f, -0.15f, {0.0f, 0.0f}},
        {"just past the dead zone is near zero", 0.21f, 0.0f, {justPast, 0.0f}},
        {"full right", 1.0f, 0.0f, {1.0f, 0.0f}},
        {"GLFW's up is negative y", 0.0f, -1.0f, {0.0f, 1.0f}},
        {"half down", 0.0f, 0.6f, {0.0f, -0.5f}},
        {"a corner of a square stick is clamped to length 1", 1.0f, 1.0f, {kDiagonal, -kDiagonal}},
    };
    // The radial row has length sqrt(0.12² + 0.15²), about 0.19, and is still inside the zone. A
    // corner has length 1.41 and is scaled down to 1.
    for (const Case& c : cases) ExpectNear(GlfwInputMapping::StickAxis(c.glfwX, c.glfwY), c.axis, c.what);
    // Without the rescale the axis would jump from 0 to 0.21 on leaving the zone.
    EXPECT_LT(justPast, 0.02f);
}

TEST(BackendsGlfwInputMapping, GlfwKeysMapToTheGameKeys) {
    struct Case {
        int glfwKey;
        Key key;
    };
    const Case cases[] = {
        {GLFW_KEY_A, Key::A},         {GLFW_KEY_C, Key::C},         {GLFW_KEY_W, Key::W},
        {GLFW_KEY_Z, Key::Z},         {GLFW_KEY_0, Key::Alpha0},    {GLFW_KEY_4, Key::Alpha4},
        {GLFW_KEY_9, Key::Alpha9},    {GLFW_KEY_UP, Key::Up},       {GLFW_KEY_DOWN, Key::Down},
        {GLFW_KEY_LEFT, Key::Left},   {GLFW_KEY_RIGHT, Key::Right}, {GLFW_KEY_ESCAPE, Key::Escape},
        {GLFW_KEY_SPACE, Key::Space}, {GLFW_KEY_ENTER, Key::Enter}, {GLFW_KEY_KP_ENTER, Key::Enter},
    };
    for (const Case& c : cases) {
        const std::optional<Key> key = GlfwInputMapping::KeyFromGlfw(c.glfwKey);
        // Stops on an empty result, since the next line dereferences it.
        ASSERT_TRUE(key.has_value()) << "GLFW key " << c.glfwKey;
        EXPECT_EQ(*key, c.key) << "GLFW key " << c.glfwKey;
    }
    // Keypad 1 stays unmapped, although keypad Enter counts as Enter.
    for (const int unread : {GLFW_KEY_UNKNOWN, GLFW_KEY_F1, GLFW_KEY_LEFT_SHIFT, GLFW_KEY_KP_1, GLFW_KEY_TAB})
        EXPECT_FALSE(GlfwInputMapping::KeyFromGlfw(unread).has_value()) << "GLFW key " << unread;

    // Every key the game can read has a key on the keyboard.
    std::array<bool, static_cast<size_t>(Key::Count)> reachable{};
    // Starts at 0 because GLFW_KEY_UNKNOWN is -1. The range has gaps that belong to no key, and
    // the mapping is asked about those too.
    for (int glfwKey = 0; glfwKey <= GLFW_KEY_LAST; ++glfwKey)
        if (const std::optional<Key> key = GlfwInputMapping::KeyFromGlfw(glfwKey))
            reachable[static_cast<size_t>(*key)] = true;
    for (size_t k = 0; k < reachable.size(); ++k) EXPECT_TRUE(reachable[k]) << "wb::Key " << k;
}

}  // namespace
}  // namespace wb
