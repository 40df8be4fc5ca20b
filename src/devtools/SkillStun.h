#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

class Collider;
class EnemyController;

// The freeze: every enemy within `radius` stops where it stands, its animation held, under a frost effect,
// for `freezeTime` seconds.
class SkillStun : public Component {
public:
    int targetMask = 0;
    std::vector<EnemyController*> enemies;
    float freezeTime = 0.0f;
    float radius = 6.5f;
    // The frost effect stays this much longer than the freeze, so it can fade.
    float effectExtraSeconds = 1.5f;

    void Stun();

private:
    Routine StunDelay();

    std::vector<Collider*> overlap;
};

}  // namespace wb
