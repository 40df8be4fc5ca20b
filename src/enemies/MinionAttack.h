#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

class Animator;

// A melee swing that always lands: the swing animation and the damage at once.
class MinionAttack : public Component, public IAttack {
public:
    // The animator of the enemy's model.
    Animator* anim = nullptr;

    void Attack(float _damage) override;
};

}  // namespace wb
