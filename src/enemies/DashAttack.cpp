#include "enemies/DashAttack.h"

#include "enemies/DashLane.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"

namespace wb {

namespace {

constexpr float kWindUpSeconds = 1.5f;
constexpr float kDashLength = 7.0f;
constexpr float kDashSeconds = 0.4f;
// Contact stays armed for the dash and a little after it.
constexpr float kArmedSeconds = 1.0f;
constexpr float kRecoverSeconds = 1.0f;
constexpr float kThrowBackForce = 3000.0f;

}  // namespace

void DashAttack::Attack(const float /*_damage*/) { StartRoutine(DashAttackAnim()); }

Routine DashAttack::DashAttackAnim() {
    // 1. Wind-up: the enemy stands still while its lane blinks.
    enemyController->notReadyNextAttack = true;
    enemyController->state = EnemyController::State::WAIT;
    ShowDashLane(tweens(), *dashArea);
    co_await Wait(kWindUpSeconds);

    // 2. Dash along the facing.
    readyForAttack = true;
    dashArea->gameObject().SetActive(false);
    tweens().Kill(gameObject());
    tweens().Move(transform(), transform().position() + transform().forward() * kDashLength, kDashSeconds);
    co_await Wait(kArmedSeconds);

    // 3. Disarm and recover.
    readyForAttack = false;
    co_await Wait(kRecoverSeconds);

    // 4. Release the controller.
    enemyController->state = EnemyController::State::FIGHT;
    enemyController->notReadyNextAttack = false;
}

void DashAttack::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !readyForAttack) return;

    PlayerController* const hero = PlayerController::playerController;
    hero->GetDamage(enemyController->enemyStats->damage, gameObject().name);
    const Vector3 offset = transform().position() - hero->transform().position();
    const Vector3 away = offset.IsApproximatelyZero() ? Vector3::zero() : offset.normalized();
    hero->rb->AddForce({-kThrowBackForce * away.x, 0.0f, -kThrowBackForce * away.z});
    readyForAttack = false;
}

void DashAttack::OnDisable() {
    dashArea->gameObject().SetActive(false);
    // A dash cut short by a deactivation must not stay armed into the enemy's next life.
    readyForAttack = false;
}

}  // namespace wb
