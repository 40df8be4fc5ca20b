#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

// A slow melee swing: it lands 0.8 s after it starts, and misses a hero who has stepped out of reach.
class MinionDevilAttack : public Component, public IAttack {
public:
    // How far past the attack range the swing still reaches.
    static constexpr float kReachBeyondRange = 1.5f;
    static constexpr float kSwingSeconds = 0.8f;

    void Attack(float _damage) override;

private:
    Routine AttackDelay(float _damage);
};

}  // namespace wb
