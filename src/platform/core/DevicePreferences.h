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

    // Set by a backend that can hand the last kept replay to its user as a file (a download on the page,
    // where the replay lives in the browser's storage); a desktop keeps it as a file already.
    std::function<void()> offerReplay;

    bool canVibrate() const { return static_cast<bool>(vibrate); }
    bool canOfferReplay() const { return static_cast<bool>(offerReplay); }
    void OfferReplay() const {
        if (offerReplay) offerReplay();
    }
    void Vibrate(const int milliseconds) const {
        if (vibrate) vibrate(milliseconds);
    }
};

}  // namespace wb
