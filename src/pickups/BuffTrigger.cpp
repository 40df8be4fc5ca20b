/*
 * Passes contacts tagged Player to the buff, which ignores them while in flight.
 */
#include "pickups/BuffTrigger.h"

#include "pickups/BuffObject.h"
#include "platform/physics/Collider.h"

namespace wb {

void BuffTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) buffObject->MovePlayer();
}

}  // namespace wb
