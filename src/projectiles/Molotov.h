#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wb {

// A burning patch left by a fire bomb: burns the hero standing in it once every `attackDelay` seconds.
class Molotov : public Component {
public:
    float damage = 0.0f;
    float attackDelay = 0.0f;
    float attackTimer = 0.0f;
    bool canAttack = false;
    // Who threw the bomb that laid the patch, named on the hero it burns.
    std::string thrower;

    void OnEnable() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace wb
