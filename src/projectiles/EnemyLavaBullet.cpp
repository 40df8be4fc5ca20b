/*
 * Stops the bullet on the hero, deals its damage in the shooter's name and shows the impact behind
 * and above it, then lets ActionDelay put it away.
 */
#include "projectiles/EnemyLavaBullet.h"

#include "player/PlayerController.h"
#include "projectiles/PooledEffect.h"
#include "world/PoolEntries.h"

namespace wb {

void EnemyLavaBullet::Action(const float _bulletDamage, EnemyController* const /*enemyController*/) {
    StopAtImpact();
    PlayerController::playerController->GetDamage(_bulletDamage, shooter);
    ShowPooledEffect(PoolEntries::kLavaImpact.index, kImpactEffectSeconds, BehindAndAbove());
    StartRoutine(ActionDelay());
}

}  // namespace wb
