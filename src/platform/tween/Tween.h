#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace wb {

class TweenService;

// How a looping tween starts its next cycle: Restart jumps back to the start value, Yoyo plays the cycle
// backwards (ping-pong) on every second cycle.
enum class LoopType { Restart, Yoyo };

// Handle of one running tween, returned by the TweenService helpers and chained to configure it:
//   tweens().MoveY(transform(), 6.0f, 0.5f).SetEase(Ease::OutQuint).OnComplete([this] { Land(); });
// A handle stays safe after its tween has ended or been killed: its setters then do nothing and
// IsActive() is false. It must not outlive the scene whose service made it.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease);
    // Seconds of scaled time before the tween starts. Start values are read when the delay is over.
    Tween SetDelay(float seconds);
    // Number of cycles (1 plays once, -1 for ever); 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // Start from this value instead of the one the target has when the tween starts. Float form for one-axis
    // moves, fades and float values; vector form for moves, scales, vector values and (as Euler angles in
    // degrees) rotations to angles.
    Tween From(float value);
    Tween From(Vector3 value);
    // Called after every advance that wrote a value, the last one included.
    Tween OnUpdate(std::function<void()> callback);
    // Called once, after the last cycle. Never called for a killed tween.
    Tween OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops the tween where it is; with `complete` it first jumps to its final value (for a tween that
    // loops for ever, the end of a forward cycle) and completes.
    void Kill(bool complete = false);

private:
    friend class TweenService;
    Tween(TweenService* service, uint32_t index, uint32_t generation)
        : service(service),
          index(index),
          generation(generation) {}

    TweenService* service = nullptr;
    uint32_t index = 0;
    // Generation of the slot when the tween was made; a reused slot has moved on, so old handles miss.
    uint32_t generation = 0;
};

}  // namespace wb
