#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

class SpriteRenderer;

// A telegraphed dash: the lane in front of the enemy blinks, then the enemy charges along it and hurts and
// throws back a hero it touches, once per dash.
class DashAttack : public Component, public IAttack {
public:
    // The dash lane lying on the ground in front of the enemy; hidden between dashes.
    SpriteRenderer* dashArea = nullptr;
    // Contact damage is armed.
    bool readyForAttack = false;

    void Attack(float _damage) override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

private:
    Routine DashAttackAnim();
};

}  // namespace wb
