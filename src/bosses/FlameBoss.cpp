/*
 * Plays a boss's three attacks as timed coroutines, while creation and first-frame setup are left
 * to the base class. Bombs and bullets come from the shared pool, which may have none to give, so
 * each is checked before use. An attack that runs to its end raises readyForAttackCounter last.
 */
#include "bosses/FlameBoss.h"

#include "bosses/BossAnimatorParams.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {

void FlameBoss::Awake() {
    TakeBar();
    TakeStats();
}

void FlameBoss::Start() {
    TakeTarget();
    Spawn();
}

Routine FlameBoss::Attack0(const AttackType type) {
    co_await Wait(kSlamWindUpSeconds);
    SetTriggerUnlessDead(BossParams::Attack0);
    co_await Wait(kSlamStrikeSeconds);
    SlamHit(type);
    readyForAttackCounter = true;
}

Routine FlameBoss::Attack1(const AttackType /*type*/) {
    // 1. The bomb forms at the muzzle; the routine keeps its own bomb.
    SetTriggerUnlessDead(BossParams::Attack1);
    // Filled in before SetActive, so the bomb never appears with the place, size or speed of an
    // earlier use.
    MolotovBullet* const bomb = ObjectPool::SharedInstance->GetPooledMolotovBullet();
    if (bomb) {
        bomb->flameCount = kBombFlames;
        bomb->transform().SetPosition(flameBallPos->position());
        bomb->transform().SetLocalScale(Vector3::zero());
        bomb->moveSpeed = kBombSpeed;
        bomb->thrower = gameObject().name;
        bomb->gameObject().SetActive(true);
        tweens().Scale(bomb->transform(), 1.0f, kBombFormSeconds);
    }
    // Waited even without a bomb, so the attack keeps its length. The growth takes 0.9 of this
    // second.
    co_await Wait(kBombHoldSeconds);

    // 2. Thrown at where the hero stands now.
    if (bomb) {
        bomb->targetPos = PlayerController::playerController->transform().position();
        bomb->isReady = true;
    }
    readyForAttackCounter = true;
}

Routine FlameBoss::Attack2(const AttackType /*type*/) {
    SetTriggerUnlessDead(BossParams::Attack2);
    for (int j = 0; j < kVolleys; ++j) {
        // Bullet 0 flies along world +z; the others fan out from it, wider with every volley.
        for (int i = 0; i < kFanBullets; ++i) {
            // In volley 0 the draw cancels out, giving 0, 45, 90 and 135 degrees. In volley 2,
            // bullet 3 drawing 10 turns 3 × (2 × 10 + 45) = 195.
            const int r = i >= 1 ? random().Range(0, kFanSpreadDraw) : 0;
            const float degrees =
                static_cast<float>(i) * (static_cast<float>(j) * static_cast<float>(r) + kFanStepDegrees);
            Bullet* const bullet = ObjectPool::SharedInstance->GetPooledBullet(PoolEntries::kEnemyLava.index);
            if (!bullet) continue;
            bullet->direction = Quaternion::Euler(0.0f, degrees, 0.0f) * Vector3::forward();
            bullet->transform().SetPosition(transform().position() + Vector3::up() * kFanHeight);
            bullet->bulletSpeed = kFanSpeed;
            bullet->bulletDamage = damageMultiple;
            bullet->shooter = gameObject().name;
            bullet->gameObject().SetActive(true);
        }
        // Death ends the spray between volleys, leaving readyForAttackCounter untouched.
        if (isDead) co_return;
        co_await Wait(kVolleySeconds);
    }
    SetTriggerUnlessDead(BossParams::isIdle);
    readyForAttackCounter = true;
}

}  // namespace wb
