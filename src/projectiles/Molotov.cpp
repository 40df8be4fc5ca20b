#include "projectiles/Molotov.h"

#include <string_view>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"

namespace wb {

namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void Molotov::OnEnable() {
    // A patch burns as soon as it is laid; its timer stays as its last use left it.
    canAttack = true;
}

void Molotov::Update() {
    if (canAttack) return;
    attackTimer += time().deltaTime;
    if (attackDelay <= attackTimer) {
        attackTimer = 0.0f;
        canAttack = true;
    }
}

void Molotov::OnTriggerStay(Collider& other) {
    if (!canAttack || !other.gameObject().CompareTag(kPlayerTag)) return;
    PlayerController::playerController->GetDamage(damage, thrower);
    canAttack = false;
}

}  // namespace wb
