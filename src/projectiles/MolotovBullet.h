#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// The fire bomb: waits at its thrower until released, flies straight to a spot and bursts into burning
// patches.
class MolotovBullet : public Component {
public:
    // Closer than this (in 3D) to its target the bomb has arrived.
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kBurstEffectSeconds = 3.0f;
    static constexpr float kBurstHeight = 0.3f;
    static constexpr float kFlameEffectSeconds = 7.0f;
    static constexpr float kFlameHeight = 0.5f;
    // The patches lie in a row along the bomb's right axis, this far apart.
    static constexpr float kFlameSpacing = 2.0f;

    Vector3 targetPos;
    float moveSpeed = 0.0f;
    bool isExplode = false;
    bool isReady = false;
    int flameCount = 0;
    // Who threw it (an enemy kind or boss); its patches burn in that name.
    std::string thrower;

    void Explode();

    void OnEnable() override;
    void Update() override;
};

}  // namespace wb
