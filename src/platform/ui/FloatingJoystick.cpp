#include "platform/ui/FloatingJoystick.h"

#include <cmath>

#include "platform/core/Assert.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace wb {

void FloatingJoystick::Awake() {
    WB_ASSERT(gameObject().GetComponent<Graphic>() != nullptr,
              "a joystick's area needs a raycast-target graphic to receive presses");
}

void FloatingJoystick::OnEnable() { Rest(); }

Vector2 FloatingJoystick::FingerDirection() const {
    Vector2 finger = fingerPoint;
    // Read the finger live so the vector is this frame's whatever the update order.
    for (const Pointer& p : input().pointers())
        if (p.id == capturedPointerId()) finger = p.position;
    const Vector2 deflection = ((finger - basePoint) / pixelRange).ClampMagnitude(1.0f);
    return deflection.magnitude() < deadZone ? Vector2::zero() : deflection;
}

Vector2 FloatingJoystick::Direction() const {
    if (isHeld()) return FingerDirection();
    return input().axis().ClampMagnitude(1.0f);
}

bool FloatingJoystick::OnPointerDown(const Pointer& pointer) {
    basePoint = pointer.position;
    fingerPoint = pointer.position;
    // Pixels per reference unit where the base lives: the canvas scale and every scale above it.
    const Transform* parent = background ? background->transform().parent() : nullptr;
    const UiPlacement area = RectTransform::PlacementOf(parent ? parent->gameObject() : gameObject());
    const float pixelsPerUnit = std::sqrt(std::fabs(area.toScreen.determinant()));
    pixelRange = handleRange * pixelsPerUnit > 0.0f ? handleRange * pixelsPerUnit : 1.0f;
    if (background) {
        // Taken at the first press, after the scene builder has placed the base.
        if (!hasRestPosition) restPosition = background->anchoredPosition;
        hasRestPosition = true;
        background->SetScreenPosition(pointer.position);
        background->gameObject().SetActive(true);
    }
    PlaceHandle();
    return true;
}

void FloatingJoystick::OnPointerDrag(const Pointer& pointer) {
    fingerPoint = pointer.position;
    PlaceHandle();
}

void FloatingJoystick::OnPointerUp(const Pointer& /*pointer*/, bool /*releasedOverSelf*/) { Rest(); }

void FloatingJoystick::OnPointerCancel() {
    // While being disabled the hierarchy is mid-change: leave it alone, OnEnable will tidy up.
    if (isActiveAndEnabled()) Rest();
}

void FloatingJoystick::LateUpdate() { PlaceHandle(); }

void FloatingJoystick::PlaceHandle() {
    if (!handle) return;
    handle->anchoredPosition = isHeld() ? FingerDirection() * handleRange : Vector2::zero();
}

void FloatingJoystick::Rest() {
    if (handle) handle->anchoredPosition = Vector2::zero();
    if (!background) return;
    if (hideWhenReleased) {
        background->gameObject().SetActive(false);
    } else if (hasRestPosition) {
        background->anchoredPosition = restPosition;
    }
}

}  // namespace wb
