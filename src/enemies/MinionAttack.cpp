#include "enemies/MinionAttack.h"

#include "platform/animation/Animator.h"
#include "player/PlayerController.h"

namespace wb {

void MinionAttack::Attack(const float _damage) {
    anim->SetTrigger("Attack");
    PlayerController::playerController->GetDamage(_damage);
}

}  // namespace wb
