/*
 * Runs one boss's three attacks as timed coroutines on top of the shared fight cycle. The cycle's
 * Update picks an attack type, measures the distance and starts a routine; it cannot start another
 * until the routine raises readyForAttackCounter and the next type's delay has passed. Two flags
 * link the routines to the callbacks: one stops the turning during a slam, the other lets contact
 * hurt during the dash.
 */
#include "bosses/Boss2.h"

#include "bosses/BossAnimatorParams.h"
#include "enemies/DashLane.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {

namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void Boss2::Awake() { TakeBar(); }

void Boss2::Start() {
    TakeStats();
    TakeTarget();
    Spawn();
}

// Otherwise only the attack routines clear these flags, so a routine cut short would leave them
// set.
void Boss2::OnDisable() {
    isSpin = false;
    dontLookTarget = false;
}

Routine Boss2::Attack0(const AttackType type) {
    // 1. Wind up.
    co_await Wait(kSlamWindUpSeconds);

    // 2. The slam comes down where the boss faces.
    for (GameObject* const particle : particles) particle->SetActive(true);
    dontLookTarget = true;
    SetTriggerUnlessDead(BossParams::Attack0);
    co_await Wait(kSlamStrikeSeconds);

    // 3. It hits a hero still in range.
    SlamHit(type);
    // The next type's delay already runs during the recovery: of a delay of 1.5 s, about 0.5 s is
    // left when turning resumes.
    readyForAttackCounter = true;
    co_await Wait(kSlamRecoverSeconds);

    // 4. Recover.
    dontLookTarget = false;
    for (GameObject* const particle : particles) particle->SetActive(false);
}

Routine Boss2::Attack1(const AttackType /*type*/) {
    // 1. The lane blinks on the ground while the boss winds up.
    SetTriggerUnlessDead(BossParams::Attack1);
    ShowDashLane(tweens(), *dashArea);
    co_await Wait(kDashWindUpSeconds);

    // 2. The spin dash, along the facing it starts with.
    isSpin = true;
    dashArea->gameObject().SetActive(false);
    dashTrail->SetActive(true);
    // Must come before Move, or it would cancel the dash as well.
    tweens().Kill(gameObject());
    // The end point is fixed here, so turning toward the hero during the dash does not bend its
    // path.
    tweens().Move(transform(), transform().position() + transform().forward() * kDashLength, kDashSeconds);
    if (spinModel)
        tweens()
            .RotateAroundLocalAxis(*spinModel, Vector3::up(), kSpinDegrees, kDashSeconds)
            .SetEase(Ease::Linear);
    co_await Wait(kDashSeconds);

    // 3. Dizzy after it.
    isSpin = false;
    SetTriggerUnlessDead(BossParams::isIdle);
    co_await Wait(kDashRecoverSeconds);

    // 4. Recover.
    dashTrail->SetActive(false);
    readyForAttackCounter = true;
}

Routine Boss2::Attack2(const AttackType /*type*/) {
    for (int shot = 0; shot < kShots; ++shot) {
        // 1. Aim.
        SetTriggerUnlessDead(BossParams::Attack2);
        co_await Wait(kShotAimSeconds);

        // 2. Fire along the facing.
        shotParticle->Play();
        if (Bullet* const bullet =
                ObjectPool::SharedInstance->GetPooledBullet(PoolEntries::kBossMega.index)) {
            bullet->direction = transform().forward();
            bullet->transform().SetPosition(flameBallPos->position());
            bullet->bulletDamage = damageMultiple * kShotDamageFactor;
            bullet->bulletSpeed = kShotSpeed;
            bullet->shooter = gameObject().name;
            bullet->gameObject().SetActive(true);
        }
        // Death ends the volley; the counter can stay unset because Update returns early for a
        // dead boss.
        if (isDead) co_return;
        co_await Wait(kShotSeconds);
    }
    SetTriggerUnlessDead(BossParams::isIdle);
    readyForAttackCounter = true;
}

// Runs when a collider enters the volume, so one dash hurts once per entry, not every frame.
void Boss2::OnTouch(GameObject& other) {
    if (!isSpin || isDead || !other.CompareTag(kPlayerTag)) return;
    PlayerController& hero = *PlayerController::playerController;
    hero.GetDamage(damageMultiple * kSpinDamageFactor, gameObject().name);
    // Toward the boss, as the fight was tuned with it.
    const Vector3 offset = transform().position() - hero.transform().position();
    // On the same spot there is no direction to normalize, so the push is zero.
    const Vector3 toBoss = offset.IsApproximatelyZero() ? Vector3::zero() : offset.normalized();
    hero.rb->AddForce(toBoss * kSpinPushForce);
}

}  // namespace wb
