#pragma once

#include <functional>
#include <optional>

namespace wb {

// What the device tells of its user's wishes and of what it can do beyond the screen and the speakers.
// The backends fill it in at start-up; without them (tests, tools, the headless runner) it knows of no
// preference and has nothing to vibrate.
class DevicePreferences {
public:
    // The user asked the system for less motion; empty when the system says nothing either way.
    std::optional<bool> prefersReducedMotion;
    // Set by a backend whose device has a vibration motor; it runs the motor for that long.
    std::function<void(int milliseconds)> vibrate;

    bool canVibrate() const { return static_cast<bool>(vibrate); }
    void Vibrate(const int milliseconds) const {
        if (vibrate) vibrate(milliseconds);
    }
};

}  // namespace wb
