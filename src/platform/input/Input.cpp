/*
 * Keeps pointers, keys and the steering axis as the game reads them during a frame. A released
 * pointer stays in the list until EndFrame, so its release can still be read, and is then copied
 * to lastPointer, which stands in as the primary pointer while the list is empty. CaptureInto and
 * Restore copy the whole state out and back.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace wb {

Pointer* Input::FindPointer(int id) {
    for (Pointer& p : activePointers)
        if (p.id == id) return &p;
    return nullptr;
}

const Pointer& Input::primary() const {
    return activePointers.empty() ? lastPointer : activePointers.front();
}

void Input::PressPointer(int id, Vector2 position) {
    Pointer* p = FindPointer(id);
    if (!p) {
        // New pointers go to the back, which keeps the earliest press in front, where primary()
        // looks.
        activePointers.push_back(Pointer{id, position, false, false, false});
        p = &activePointers.back();
    }
    p->position = position;
    p->isDown = true;
    p->pressedThisFrame = true;
}

void Input::MovePointer(int id, Vector2 position) {
    if (Pointer* p = FindPointer(id)) {
        p->position = position;
    } else {
        // A hovering mouse: remembered as the last position, not held.
        lastPointer.id = id;
        lastPointer.position = position;
    }
}

void Input::ReleasePointer(int id, Vector2 position) {
    if (Pointer* p = FindPointer(id)) {
        p->position = position;
        p->isDown = false;
        p->releasedThisFrame = true;
    }
}

void Input::PressKey(Key key) {
    // Raised only on the change from up to held. ReleaseKey leaves it set, so a key tapped and let
    // go between two frames still shows in GetKeyDown.
    if (!keysHeld[Index(key)]) keysDown[Index(key)] = true;
    keysHeld[Index(key)] = true;
}

void Input::ReleaseKey(Key key) { keysHeld[Index(key)] = false; }

void Input::CancelAll() {
    // Copied before the list is cleared, so the pointer position does not jump; the flags are
    // reset below so that the copy reads as neither held nor released.
    if (!activePointers.empty()) lastPointer = activePointers.front();
    lastPointer.isDown = false;
    lastPointer.pressedThisFrame = false;
    lastPointer.releasedThisFrame = false;
    activePointers.clear();
    keysHeld.fill(false);
    keysDown.fill(false);
    steeringAxis = Vector2();
}

void Input::CancelPointer(const int id) {
    activePointers.erase(std::remove_if(activePointers.begin(), activePointers.end(),
                                        [id](const Pointer& p) { return p.id == id; }),
                         activePointers.end());
}

void Input::CaptureInto(InputFrame& frame) const {
    frame.pointers = activePointers;
    frame.lastPointer = lastPointer;
    frame.keysHeld = keysHeld;
    frame.keysDown = keysDown;
    frame.axis = steeringAxis;
}

void Input::Restore(const InputFrame& frame) {
    activePointers = frame.pointers;
    lastPointer = frame.lastPointer;
    keysHeld = frame.keysHeld;
    keysDown = frame.keysDown;
    // As captured: clamping again could move the last bit.
    steeringAxis = frame.axis;
}

void Input::EndFrame() {
    keysDown.fill(false);
    for (Pointer& p : activePointers) {
        p.pressedThisFrame = false;
        if (!p.isDown) {
            // Must run before the erase below. If several pointers were released in one frame, the
            // last one in the list is kept.
            lastPointer = p;
            lastPointer.releasedThisFrame = false;
        }
    }
    activePointers.erase(std::remove_if(activePointers.begin(), activePointers.end(),
                                        [](const Pointer& p) { return !p.isDown; }),
                         activePointers.end());
}

}  // namespace wb
