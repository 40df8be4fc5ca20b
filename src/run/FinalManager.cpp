#include "run/FinalManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"

namespace wb {

void FinalManager::Awake() { scene().Publish(finalManager, this); }

void FinalManager::Final() {
    deathCountBar->gameObject().SetActive(false);
    bossHpBarImage->gameObject().SetActive(true);
    // From here on spawning stops, kills no longer count towards stages and moving tiles stay bare.
    GameManager::gm->isBossFight = true;
    StartRoutine(BringInFinalGroup());
}

Routine FinalManager::BringInFinalGroup() {
    // The last quota may be met while the hero is still on its way to the next tile: the group waits to be
    // placed where the hero lands, or the boss would rise a tile behind it.
    const PlayerController& hero = *PlayerController::playerController;
    while (hero.isTeleport) co_await NextFrame();

    const Vector3 at = hero.transform().position();
    finalObj->transform().SetPosition({at.x, 0.0f, at.z + kAheadOfHero});
    finalObj->SetActive(true);
}

}  // namespace wb
