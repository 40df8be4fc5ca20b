#include "skills/SkillRotDefender.h"

#include "player/PlayerController.h"
#include "skills/RotDefenceObj.h"

namespace wb {

void SkillRotDefender::DoIt(float) {
    switch (level) {
        case 0: CreateRing(); break;
        // Two, three, then four balls.
        case 1:
        case 2:
        case 3: defenceObj->bulletCount += 1.0f; break;
        // The ring no longer pauses between its turns.
        case 4: defenceObj->moveDelay = 0.0f; break;
        default: break;
    }
    defenceObj->SortBalls();
    ++level;
}

void SkillRotDefender::CreateRing() {
    GameObject& ring = rotDefenceObj.Instantiate(scene(), &transform());
    // From now on it follows the hero.
    ring.transform().SetParent(&PlayerController::playerController->transform(), false);
    ring.transform().SetLocalPosition(kRingPosition);
    defenceObj = ring.GetComponent<RotDefenceObj>();
    defenceObj->bulletCount = 1.0f;
}

}  // namespace wb
