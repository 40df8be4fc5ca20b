/*
 * Turns the text of one environment variable into an optional reduced-motion preference, clearing
 * the earlier answer first so that unset or unrecognised text leaves none.
 */
#include "backends/glfw/DesktopPreferences.h"

#include <cstdlib>
#include <string_view>

#include "platform/core/DevicePreferences.h"

namespace wb {

void ReadDesktopPreferences(DevicePreferences& device) {
    ReadDesktopPreferences(device, std::getenv("WINGBOUND_REDUCED_MOTION"));
}

void ReadDesktopPreferences(DevicePreferences& device, const char* const reducedMotion) {
    device.prefersReducedMotion.reset();
    device.vibrate = nullptr;
    if (reducedMotion == nullptr) return;
    const std::string_view value = reducedMotion;
    // The match is exact and case-sensitive: "Yes" leaves the preference unset.
    if (value == "1" || value == "yes" || value == "on") device.prefersReducedMotion = true;
    if (value == "0" || value == "no" || value == "off") device.prefersReducedMotion = false;
}

}  // namespace wb
