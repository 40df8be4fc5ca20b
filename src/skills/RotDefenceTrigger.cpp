#include "skills/RotDefenceTrigger.h"

#include "enemies/EnemyController.h"
#include "platform/physics/Collider.h"
#include "skills/RotDefenceObj.h"

namespace wb {

namespace {

constexpr const char* kEnemyTag = "Enemy";

}  // namespace

void RotDefenceTrigger::OnTriggerEnter(Collider& other) {
    GameObject& hit = other.gameObject();
    if (!hit.CompareTag(kEnemyTag)) return;
    // Enemy colliders sit on their controller's object; a tagged object without one is no victim.
    EnemyController* const enemy = hit.GetComponent<EnemyController>();
    if (enemy == nullptr) return;
    enemy->GetDamage(rotDefenceObj->damage, nullptr, this);
}

}  // namespace wb
