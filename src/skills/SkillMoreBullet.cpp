#include "skills/SkillMoreBullet.h"

#include "player/PlayerController.h"
#include "player/PlayerStats.h"

namespace wb {

void SkillMoreBullet::DoIt(const float skillAmount) {
    // Whole bullets only: a fraction of the amount is dropped.
    PlayerController::playerController->playerStats->bulletCount += static_cast<int>(skillAmount);
}

}  // namespace wb
