#pragma once

#include "platform/core/Component.h"
#include "player/ITurretAttack.h"

namespace wb {

class Animator;
class ParticleEffect;

// A pet's shot: a short wind-up on its animator, then one standard player bullet from the pool at the
// target.
class TurretAttack : public Component, public ITurretAttack {
public:
    // The shot leaves this far below the pet, so it flies down at enemies on the ground.
    static constexpr Vector3 kMuzzleOffset{0.0f, -0.7f, 0.0f};
    static constexpr float kWindUpSeconds = 0.2f;

    Animator* anim = nullptr;
    // Flashes as a shot leaves; none is fine.
    ParticleEffect* muzzleFlash = nullptr;

    void Attack(float damage, GameObject& target) override;

private:
    Routine AttackDelay(float damage, GameObject& target);
};

}  // namespace wb
