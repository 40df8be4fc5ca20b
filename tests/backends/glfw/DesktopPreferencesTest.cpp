/*
 * Runs ReadDesktopPreferences over a table of environment values, null standing for unset, and
 * checks which words give a yes, a no or no answer.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backends/glfw/DesktopPreferences.h"
#include "platform/core/DevicePreferences.h"

namespace wb {
namespace {

TEST(GlfwDesktopPreferences, TheEnvironmentSaysReducedMotionOrNothingAndNoMotor) {
    const struct {
        const char* value;
        std::optional<bool> prefers;
    } cases[] = {{nullptr, std::nullopt},
                 {"1", true},
                 {"yes", true},
                 {"on", true},
                 {"0", false},
                 {"no", false},
                 {"off", false},
                 {"", std::nullopt},
                 {"1; rm -rf /", std::nullopt},
                 {"true", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        DevicePreferences device;
        // Both fields start out set so that leftovers show: for null the call must clear true to
        // nullopt, and canVibrate() must be false although a callback was there.
        device.prefersReducedMotion = true;
        device.vibrate = [](int) {};
        ReadDesktopPreferences(device, c.value);
        EXPECT_EQ(device.prefersReducedMotion, c.prefers);
        EXPECT_FALSE(device.canVibrate());
    }
}

}  // namespace
}  // namespace wb
