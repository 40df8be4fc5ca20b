#include "skills/SkillPet.h"

#include "platform/math/Quaternion.h"
#include "player/PlayerController.h"
#include "player/PlayerTurret.h"

namespace wb {

void SkillPet::DoIt(float) {
    // The first choice brings a pet on the hero's -x side, the second one on its +x side; later choices
    // bring none.
    if (level < kMaxPets) {
        const Vector3 hero = PlayerController::playerController->transform().position();
        const float side = level == 0 ? -PlayerTurret::kSideOffset : PlayerTurret::kSideOffset;
        pet.Instantiate(scene(), {hero.x + side, kPetHeight, hero.z}, Quaternion::identity());
    }
    ++level;
}

}  // namespace wb
