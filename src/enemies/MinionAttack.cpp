/*
 * Turns an attack call into a swing trigger and immediate damage.
 */
#include "enemies/MinionAttack.h"

#include "enemies/EnemyAnimatorParams.h"
#include "platform/animation/Animator.h"
#include "player/PlayerController.h"

namespace wb {

void MinionAttack::Attack(const float _damage) {
    anim->SetTrigger(EnemyParams::Attack);
    // No range test here: the controller's Update checks attackRange before calling.
    PlayerController::playerController->GetDamage(_damage, gameObject().name);
}

}  // namespace wb
