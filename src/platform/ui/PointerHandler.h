#pragma once

#include "platform/core/Component.h"
#include "platform/input/Input.h"

namespace wb {

class EventSystem;

// A component that takes pointer presses landing on its element (or on an element under it in the
// hierarchy). The event system reaches it through the topmost graphic under a press; a handler that
// accepts the press follows that pointer until it lifts. A handler follows one pointer at a time.
class PointerHandler : public Component {
public:
    bool isCaptured() const { return captor != nullptr; }
    // The pointer being followed; meaningful while isCaptured().
    int capturedPointerId() const { return capturedId; }

    // A handler going away drops its pointer; subclasses reset in OnPointerCancel (and OnEnable).
    void OnDisable() final;

protected:
    // A press landed here. Return true to follow the pointer until it lifts.
    virtual bool OnPointerDown(const Pointer& pointer) = 0;
    // Every frame while the followed pointer is held.
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    // The followed pointer lifted; `releasedOverSelf` when it lifted over this same handler.
    virtual void OnPointerUp(const Pointer& /*pointer*/, bool /*releasedOverSelf*/) {}
    // The pointer was lost without a release: the handler was disabled, or the pointer vanished.
    virtual void OnPointerCancel() {}

private:
    friend class EventSystem;
    EventSystem* captor = nullptr;
    int capturedId = 0;
};

}  // namespace wb
