#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// The fire bomb: waits at its thrower until released, flies straight to a spot and bursts into burning
// patches.
class MolotovBullet : public Component {
public:
    Vector3 targetPos;
    float moveSpeed = 0.0f;
    bool isExplode = false;
    bool isReady = false;
    int flameCount = 0;

    void Explode();

    void OnEnable() override;
    void Update() override;
};

}  // namespace wb
