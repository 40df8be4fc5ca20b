/*
 * Passes the damage straight to the hero, with this object's name as its source.
 */
#include "enemies/BallAttack.h"

#include "player/PlayerController.h"

namespace wb {

void BallAttack::Attack(const float _damage) {
    PlayerController::playerController->GetDamage(_damage, gameObject().name);
}

}  // namespace wb
