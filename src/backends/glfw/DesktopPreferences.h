#pragma once

namespace wb {

class DevicePreferences;

// What the desktop says of its user. GLFW gives no reduced-motion setting and a desktop has no vibration
// motor, so the preference comes from the environment: WINGBOUND_REDUCED_MOTION=1 (or yes, on) asks for
// reduced motion, 0 (or no, off) for full motion; unset or anything else says nothing. The value is only
// compared, never run or passed on.
void ReadDesktopPreferences(DevicePreferences& device);
// The same from a given value of that variable (null when unset).
void ReadDesktopPreferences(DevicePreferences& device, const char* reducedMotion);

}  // namespace wb
