#pragma once

#include <array>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace wb {

// The four steering directions as the keyboard holds them (W or Up, S or Down, A or Left, D or Right).
struct SteeringKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

// What a device backend (a desktop window, a browser page) has seen held, turned into Input calls. The
// backend hands over its events already translated to engine keys and screen pixels; only changes reach
// Input: key repeats, a second press or a release of something not held are dropped, which is what lets a
// focus loss forget everything without a late release clicking a button.
class DeviceInputState {
public:
    void OnKey(Key key, bool down, Input& input);
    void OnPointerDown(int id, Vector2 position, Input& input);
    // A pointer not held (a hovering mouse) moves the last pointer position only.
    void OnPointerMove(int id, Vector2 position, Input& input);
    void OnPointerUp(int id, Vector2 position, Input& input);
    // Let go without a release (Input::CancelPointer).
    void OnPointerCancel(int id, Input& input);
    // Everything held is let go without release events (Input::CancelAll).
    void OnFocusLost(Input& input);
    // Once per frame after the events: the held steering keys plus a stick (already dead-zoned, y up)
    // become Input's axis, zero when nothing is held.
    void Steer(Vector2 stickAxis, Input& input) const;

    SteeringKeys steeringKeys() const;
    bool isPointerHeld(int id) const;

    // Up +y, right +x; opposite keys cancel; a diagonal has length 1, not √2.
    static Vector2 KeyAxis(const SteeringKeys& keys);
    // Keys and stick together: they add, and the sum is at most length 1.
    static Vector2 SteeringAxis(Vector2 keyAxis, Vector2 stickAxis);
    // A point on a surface measured in its own units from the top left, y down (a window's screen
    // coordinates, a page's CSS pixels), to the engine's screen pixels: origin at the bottom left, y up,
    // for a drawing surface of `pixelWidth` × `pixelHeight`. A surface of no size maps to the origin.
    static Vector2 ToScreenPixels(double x, double y, double width, double height, int pixelWidth,
                                  int pixelHeight);

private:
    bool IsHeld(Key key) const { return keysHeld[static_cast<size_t>(key)]; }

    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld{};
    std::vector<int> pointersHeld;
};

}  // namespace wb
