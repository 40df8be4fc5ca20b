/*
 * Forwards the player's exit from a trigger to the ground controller.
 */
#include "world/GroundTrigger.h"

#include "platform/physics/Collider.h"
#include "world/GroundController.h"

namespace wb {

namespace {

constexpr const char* kPlayerTag = "Player";

}  // namespace

void GroundTrigger::OnTriggerExit(Collider& other) {
    // Passes its own object, whose parent must be the ground piece: SetGroundPos asserts one.
    if (other.gameObject().CompareTag(kPlayerTag))
        GroundController::groundController->SetGroundPos(gameObject());
}

}  // namespace wb
