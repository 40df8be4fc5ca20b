/*
 * Sums each amount into the hero's own speed, so the hero must already exist.
 */
#include "skills/SkillMoveSpeed.h"

#include "player/PlayerController.h"

namespace wb {

void SkillMoveSpeed::DoIt(const float skillAmount) {
    PlayerController::playerController->moveSpeed += skillAmount;
}

}  // namespace wb
