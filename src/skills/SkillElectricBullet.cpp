/*
 * Points the hero's bulletIndex at the chaining pool entry; a repeat sets the same index and
 * counts level up.
 */
#include "skills/SkillElectricBullet.h"

#include "player/PlayerController.h"
#include "world/PoolEntries.h"

namespace wb {

void SkillElectricBullet::DoIt(float) {
    PlayerController::playerController->bulletIndex = PoolEntries::kChaining.index;
    ++level;
}

}  // namespace wb
