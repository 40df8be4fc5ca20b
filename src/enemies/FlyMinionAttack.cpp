#include "enemies/FlyMinionAttack.h"

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleEffect.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "run/GameManager.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

// A random pause first, so that a group of fliers does not fire in step.
constexpr float kPauseMinSeconds = 0.1f;
constexpr float kPauseMaxSeconds = 0.5f;
constexpr float kChargeSeconds = 2.0f;
constexpr float kAfterShotSeconds = 0.5f;
// The shot leaves from the flier's mouth: above and a little ahead of its origin.
constexpr float kMuzzleHeight = 1.8f;
constexpr float kMuzzleAhead = 0.5f;

}  // namespace

void FlyMinionAttack::Attack(const float _damage) { StartRoutine(AttackDelay(_damage)); }

Routine FlyMinionAttack::AttackDelay(const float _damage) {
    // 1. Hold the controller's timer for the whole attack.
    enemyController->notReadyNextAttack = true;
    co_await Wait(random().Range(kPauseMinSeconds, kPauseMaxSeconds));

    // 2. Charge, unless there is nobody left to shoot at.
    anim->SetTrigger(EnemyParams::ReadyAttack);
    const PlayerController* const hero = PlayerController::playerController;
    if (hero->isDead || GameManager::gm->isGameFinish) {
        enemyController->notReadyNextAttack = false;
        co_return;
    }
    fireParcticle->gameObject().SetActive(true);
    fireParcticle->Play();
    co_await Wait(kChargeSeconds);

    // 3. Fire along the facing of this moment, unless the flier itself died during the charge.
    if (enemyController->isDead) {
        enemyController->notReadyNextAttack = false;
        co_return;
    }
    anim->SetTrigger(EnemyParams::Attack);
    if (Bullet* const shot = ObjectPool::SharedInstance->GetPooledBullet(PoolEntries::kEnemyLava.index)) {
        const Vector3 forward = transform().forward();
        shot->transform().SetPosition(transform().position() + Vector3::up() * kMuzzleHeight +
                                      forward * kMuzzleAhead);
        shot->bulletDamage = _damage;
        shot->bulletSpeed = bulletSpeed;
        shot->shooter = gameObject().name;
        shot->direction = forward;
        shot->gameObject().SetActive(true);
    }
    co_await Wait(kAfterShotSeconds);

    // 4. Release.
    fireParcticle->gameObject().SetActive(false);
    enemyController->notReadyNextAttack = false;
}

void FlyMinionAttack::OnDisable() { fireParcticle->gameObject().SetActive(false); }

}  // namespace wb
