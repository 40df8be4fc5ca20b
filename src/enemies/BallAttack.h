#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

// A plain bump: the hero is hurt the moment the ball reaches it.
class BallAttack : public Component, public IAttack {
public:
    void Attack(float _damage) override;
};

}  // namespace wb
