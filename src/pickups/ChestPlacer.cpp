#include "pickups/ChestPlacer.h"

#include "pickups/ChestController.h"
#include "platform/math/Quaternion.h"
#include "player/PlayerController.h"
#include "world/GridController.h"
#include "world/GroundController.h"

namespace wb {

namespace {

// The spots tried round the hero, a quarter turn apart, the authored one first.
constexpr float kTurns[] = {0.0f, 90.0f, 270.0f, 180.0f};

}  // namespace

void ChestPlacer::Start() {
    if (!chests.empty() && PlayerController::playerController) StartRoutine(FollowStages());
}

Routine ChestPlacer::FollowStages() {
    for (;;) {
        // 1. A chest waits ahead of the hero on the tile it plays on.
        PlaceAhead(HeroPosition());
        // 2. The stage is met and the hero teleports ...
        co_await WaitUntil([] { return PlayerController::playerController->isTeleport; });
        // 3. ... and is carried to the next tile behind the white screen (or lands where it rose).
        takeOff = HeroPosition();
        co_await WaitUntil([this] {
            return !PlayerController::playerController->isTeleport ||
                   Vector3::FlatDistance(HeroPosition(), takeOff) > GridController::kTileSize / 2.0f;
        });
    }
}

Vector3 ChestPlacer::HeroPosition() { return PlayerController::playerController->transform().position(); }

void ChestPlacer::PlaceAhead(const Vector3 hero) {
    const Vector3 ground{hero.x, 0.0f, hero.z};
    const Vector3 ahead{offset.x, 0.0f, offset.z};
    Vector3 spot = ground + ahead;
    for (const float turn : kTurns) {
        const Vector3 candidate = ground + Quaternion::Euler({0.0f, turn, 0.0f}) * ahead;
        if (!ClearOfRocks(candidate)) continue;
        spot = candidate;
        break;
    }

    ChestController& chest = NextChest();
    // Switched off and on again: closed, emptied and wobbling at its new place.
    chest.gameObject().SetActive(false);
    chest.transform().SetPosition(spot);
    chest.gameObject().SetActive(true);
    for (size_t i = 0; i < chests.size(); ++i)
        if (chests[i] == &chest) lastPlaced = i;
}

ChestController& ChestPlacer::NextChest() const {
    // The chest placed last moves on with the hero, unless it still has coins out.
    if (chests[lastPlaced]->golds.empty()) return *chests[lastPlaced];
    for (size_t step = 1; step < chests.size(); ++step) {
        ChestController* chest = chests[(lastPlaced + step) % chests.size()];
        if (chest->golds.empty()) return *chest;
    }
    return *chests[(lastPlaced + 1) % chests.size()];
}

bool ChestPlacer::ClearOfRocks(const Vector3 spot) const {
    if (!GroundController::groundController) return true;
    for (const GameObject* rock : GroundController::groundController->groundRocks)
        if (Vector3::FlatDistance(rock->transform().position(), spot) < kRockClearance) return false;
    return true;
}

}  // namespace wb
