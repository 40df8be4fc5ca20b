/*
 * Adds to the hero's bulletDamage stat, so choices build up: 2, then 3, gives 5 more.
 */
#include "skills/SkillBulletDamage.h"

#include "player/PlayerController.h"
#include "player/PlayerStats.h"

namespace wb {

void SkillBulletDamage::DoIt(const float skillAmount) {
    PlayerController::playerController->playerStats->bulletDamage += skillAmount;
}

}  // namespace wb
