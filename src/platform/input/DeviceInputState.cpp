/*
 * Filters device events against what is already held, so that Input hears of changes and not of
 * repeats. The press and release handlers update the held set before they pass the event on; Steer
 * reads the held keys once the events are in and gives Input one axis. The static helpers are
 * plain arithmetic and touch no state.
 */
#include "platform/input/DeviceInputState.h"

#include <algorithm>

namespace wb {

void DeviceInputState::OnKey(const Key key, const bool down, Input& input) {
    bool& held = keysHeld[static_cast<size_t>(key)];
    // A key repeat arrives as down while held is already true and stops here; so does a late
    // release after OnFocusLost has cleared the array.
    if (down == held) return;
    held = down;
    if (down)
        input.PressKey(key);
    else
        input.ReleaseKey(key);
}

void DeviceInputState::OnPointerDown(const int id, const Vector2 position, Input& input) {
    if (isPointerHeld(id)) return;
    pointersHeld.push_back(id);
    input.PressPointer(id, position);
}

void DeviceInputState::OnPointerMove(const int id, const Vector2 position, Input& input) {
    // Held or hovering alike: a mouse that moves without a button is still where the pointer is (Input
    // keeps it as the last position, pressing nothing).
    input.MovePointer(id, position);
}

void DeviceInputState::OnPointerUp(const int id, const Vector2 position, Input& input) {
    const auto held = std::find(pointersHeld.begin(), pointersHeld.end(), id);
    if (held == pointersHeld.end()) return;
    pointersHeld.erase(held);
    input.ReleasePointer(id, position);
}

void DeviceInputState::OnPointerCancel(const int id, Input& input) {
    const auto held = std::find(pointersHeld.begin(), pointersHeld.end(), id);
    if (held == pointersHeld.end()) return;
    pointersHeld.erase(held);
    input.CancelPointer(id);
}

void DeviceInputState::OnFocusLost(Input& input) {
    // From here a key that is still physically down counts as up, so its next down event is a new
    // press.
    keysHeld.fill(false);
    pointersHeld.clear();
    input.CancelAll();
}

void DeviceInputState::Steer(const Vector2 stickAxis, Input& input) const {
    input.SetAxis(SteeringAxis(KeyAxis(steeringKeys()), stickAxis));
}

SteeringKeys DeviceInputState::steeringKeys() const {
    return SteeringKeys{IsHeld(Key::W) || IsHeld(Key::Up), IsHeld(Key::S) || IsHeld(Key::Down),
                        IsHeld(Key::A) || IsHeld(Key::Left), IsHeld(Key::D) || IsHeld(Key::Right)};
}

bool DeviceInputState::isPointerHeld(const int id) const {
    return std::find(pointersHeld.begin(), pointersHeld.end(), id) != pointersHeld.end();
}

Vector2 DeviceInputState::KeyAxis(const SteeringKeys& keys) {
    const Vector2 axis((keys.right ? 1.0f : 0.0f) - (keys.left ? 1.0f : 0.0f),
                       (keys.up ? 1.0f : 0.0f) - (keys.down ? 1.0f : 0.0f));
    return axis.normalized();
}

Vector2 DeviceInputState::SteeringAxis(const Vector2 keyAxis, const Vector2 stickAxis) {
    // A key to the right (1, 0) and a stick at (0.5, 0) add up to 1.5 and are cut back to length
    // 1.
    return (keyAxis + stickAxis).ClampMagnitude(1.0f);
}

Vector2 DeviceInputState::ToScreenPixels(const double x, const double y, const double width,
                                         const double height, const int pixelWidth, const int pixelHeight) {
    if (width <= 0.0 || height <= 0.0) return Vector2();
    const double scaleX = pixelWidth / width;
    // For a 400 by 300 window drawn at 800 by 600 pixels both scales are 2: the point (100, 50)
    // becomes (200, 500), since 300 - 50 = 250 is its height above the bottom.
    const double scaleY = pixelHeight / height;
    return Vector2(static_cast<float>(x * scaleX), static_cast<float>((height - y) * scaleY));
}

}  // namespace wb
