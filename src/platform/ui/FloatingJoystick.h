#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/PointerHandler.h"

namespace wb {

class RectTransform;

// The thumb stick that appears where the thumb lands. Its own element is the area that takes presses (it
// needs a raycast-target graphic there, usually fully transparent); a press in it that no button above
// takes brings the base to the press point, and the handle follows the finger within `handleRange`.
// One finger steers it until that finger lifts. Untouched, it reports the keyboard or gamepad vector.
class FloatingJoystick : public PointerHandler {
public:
    // The base image, a child of the area; shown only while a finger holds the stick.
    RectTransform* background = nullptr;
    // The knob, a child of the base.
    RectTransform* handle = nullptr;
    // Finger distance from the base, in reference units, that gives full deflection.
    float handleRange = 128.0f;
    // Deflections shorter than this (0..1) read as zero, so a resting thumb does not creep.
    float deadZone = 0.0f;
    // Hide the base at rest; otherwise it returns to where it was authored.
    bool hideWhenReleased = true;

    // Finger − base over the range, at most length 1; while no finger holds it, Input::axis().
    Vector2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool isHeld() const { return isCaptured(); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    bool OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer, bool releasedOverSelf) override;
    void OnPointerCancel() override;

private:
    Vector2 FingerDirection() const;
    void PlaceHandle();
    void Rest();

    // Screen pixels: where the base sits and the finger last was.
    Vector2 basePoint;
    Vector2 fingerPoint;
    // handleRange in pixels, fixed at the press so a canvas change mid-drag cannot jolt the vector.
    float pixelRange = 1.0f;
    Vector2 restPosition;
    bool hasRestPosition = false;
};

}  // namespace wb
