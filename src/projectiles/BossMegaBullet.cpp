/*
 * Stops the bullet on the hero, deals its damage in the shooter's name and shows the burst right
 * at the bullet's position, then lets ActionDelay put it away.
 */
#include "projectiles/BossMegaBullet.h"

#include "player/PlayerController.h"
#include "projectiles/PooledEffect.h"
#include "world/PoolEntries.h"

namespace wb {

void BossMegaBullet::Action(const float _bulletDamage, EnemyController* const /*enemyController*/) {
    StopAtImpact();
    PlayerController::playerController->GetDamage(_bulletDamage, shooter);
    ShowPooledEffect(PoolEntries::kMegaImpact.index, kImpactEffectSeconds, transform().position());
    StartRoutine(ActionDelay());
}

}  // namespace wb
