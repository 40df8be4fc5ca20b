#include "enemies/MinionDevilAttack.h"

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/animation/Animator.h"
#include "player/PlayerController.h"

namespace wb {

void MinionDevilAttack::Attack(const float _damage) { StartRoutine(AttackDelay(_damage)); }

Routine MinionDevilAttack::AttackDelay(const float _damage) {
    if (enemyController->anim) enemyController->anim->SetTrigger(EnemyParams::Attack);
    co_await Wait(kSwingSeconds);

    // The distance the controller measured last: the hero may have walked away during the swing.
    if (enemyController->distance <= enemyController->enemyStats->attackRange + kReachBeyondRange)
        PlayerController::playerController->GetDamage(_damage, gameObject().name);
}

}  // namespace wb
