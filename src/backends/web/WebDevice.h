#pragma once

namespace wb {

class DevicePreferences;

// What the browser says of its user and its device: `prefers-reduced-motion` and, on a touch device
// whose browser has it, the vibration motor.
void ReadWebDevicePreferences(DevicePreferences& device);

}  // namespace wb
