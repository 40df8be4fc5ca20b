/*
 * Deactivates objects on layer 9 as their colliders enter, leaving other layers untouched.
 */
#include "run/FinalTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wb {

void FinalTrigger::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer == kClearedLayer) other.gameObject().SetActive(false);
}

}  // namespace wb
