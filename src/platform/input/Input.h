#pragma once

#include <array>
#include <vector>

#include "platform/math/Vector2.h"

namespace wb {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Up, Down, Left, Right, Escape, Space, Enter,
    Count
};
// clang-format on

// One finger or the mouse. Positions are in screen pixels, origin at the bottom left, y up.
struct Pointer {
    int id = 0;
    Vector2 position;
    bool isDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// Everything Input holds, as the game reads it in a frame: what a replay keeps of each frame and puts back.
struct InputFrame {
    std::vector<Pointer> pointers;
    // The pointer the game reads when none is held.
    Pointer lastPointer;
    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown{};
    Vector2 axis;
};

// The frame's input, written by a backend (or a test) before the frame and read by the game during it.
// "This frame" flags last until the end of the frame in which they were raised.
class Input {
public:
    // Written by backends and tests.
    void PressPointer(int id, Vector2 position);
    void MovePointer(int id, Vector2 position);
    void ReleasePointer(int id, Vector2 position);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // The steering vector from keys or a gamepad stick; stored with length at most 1.
    void SetAxis(Vector2 axis) { steeringAxis = axis.ClampMagnitude(1.0f); }
    // The window lost focus or the page was hidden: every held pointer and key is let go, without
    // release events, so nothing stays pressed while the game cannot see it.
    void CancelAll();
    // The system took one finger away (an incoming call, a gesture of the browser): it is let go without
    // a release, so it clicks nothing.
    void CancelPointer(int id);

    // Read by the game. The primary pointer is the one pressed first among those held, else the last used.
    Vector2 pointerPosition() const { return primary().position; }
    bool GetPointer() const { return primary().isDown; }
    bool GetPointerDown() const { return primary().pressedThisFrame; }
    bool GetPointerUp() const { return primary().releasedThisFrame; }
    const std::vector<Pointer>& pointers() const { return activePointers; }
    bool GetKey(Key key) const { return keysHeld[Index(key)]; }
    bool GetKeyDown(Key key) const { return keysDown[Index(key)]; }
    Vector2 axis() const { return steeringAxis; }

    // The whole state, and the whole state put back (a replay stands in for the devices this way).
    void CaptureInto(InputFrame& frame) const;
    void Restore(const InputFrame& frame);

    // Clears the per-frame flags and forgets released pointers; called by the engine after each frame.
    void EndFrame();

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Pointer* FindPointer(int id);
    const Pointer& primary() const;

    std::vector<Pointer> activePointers;
    Pointer lastPointer;
    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown{};
    Vector2 steeringAxis;
};

}  // namespace wb
