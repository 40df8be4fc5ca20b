#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// Turns a pickup's look about the vertical and lets it float up and down, on game time, so that coins
// and buffs catch the eye on the ground. It moves only its own object, a look child of the pickup.
class SpinPose : public Component {
public:
    float degreesPerSecond = 120.0f;
    float bobHeight = 0.08f;
    // Float cycles per second.
    float bobRate = 0.8f;

    void Awake() override;
    void Update() override;

private:
    Vector3 restPosition;
    float angle = 0.0f;
    // Turns of the float cycle.
    float phase = 0.0f;
};

}  // namespace wb
