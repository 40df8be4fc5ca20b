/*
 * Ends the flight on the first enemy: isImpact is set before the damage, so one bullet cannot hurt
 * two enemies that it touches together.
 */
#include "projectiles/PlayerStandartBulletTrigger.h"

#include "enemies/EnemyController.h"
#include "projectiles/PooledEffect.h"

namespace wb {

void PlayerStandartBulletTrigger::Action(const float _bulletDamage, EnemyController* const enemyController) {
    StopAtImpact();
    ShowPooledEffect(effectIndex, kImpactEffectSeconds, BehindAndAbove());
    enemyController->GetDamage(_bulletDamage, this, nullptr);
    StartRoutine(ActionDelay());
}

}  // namespace wb
