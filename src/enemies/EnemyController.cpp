#include "enemies/EnemyController.h"

#include "enemies/EnemyAnimatorParams.h"
#include "enemies/EnemyStats.h"
#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "feel/FeelManager.h"
#include "pickups/BuffObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "skills/RotDefenceTrigger.h"
#include "world/ObjectPool.h"
#include "world/Turning.h"

namespace wb {

namespace {

constexpr float kTurnSpeed = 5.0f;
// An enemy rises out of the ground from this height.
constexpr float kSunkHeight = -2.0f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kSpawnSeconds = 1.0f;
constexpr float kSpawnEffectSeconds = 3.0f;
// Just above the ground, so the effect is not hidden in it.
constexpr float kSpawnEffectHeight = 0.11f;

constexpr float kKnockBackForce = 2000.0f;
constexpr float kDefenderHitEffectSeconds = 1.0f;

// A heal drops when the draw from 0..99 is at most this: 5 kills in 100.
constexpr int kHealDropMaxRoll = 4;
constexpr float kHealDropHeight = 1.0f;
// The money buff is thrown up and a little sideways: f × (a, 2, b), a and b from {-2, -1, 0, 1}.
constexpr int kThrowSideMin = -2;
constexpr int kThrowSideEnd = 2;
constexpr float kThrowForceMin = 300.0f;
constexpr float kThrowForceMax = 600.0f;

}  // namespace

void EnemyController::Awake() {
    attackScript = gameObject().GetComponent<IAttack>();
    // The attack needs this link back: a dash, for one, sets state and notReadyNextAttack through
    // it. An enemy must therefore carry an IAttack component, as there is no null check.
    attackScript->enemyController = this;
    deathScript = gameObject().GetComponent<IDeath>();
    startScale = transform().lossyScale();
}

void EnemyController::Start() {
    PlayerController* const hero = PlayerController::playerController;
    target = &hero->transform();
    moveSpeed = enemyStats->moveSpeed;
    // The hero walks through enemies; only triggers and attacks touch it.
    physics().IgnoreCollision(*myCol, *hero->myCol);
}

void EnemyController::OnEnable() {
    isDead = false;
    // The first attack of a life goes out as soon as the hero is in range, without waiting for
    // attackDelay.
    canAttack = true;
    attackTimer = 0.0f;
    if (anim) anim->SetEnabled(true);
}

void EnemyController::OnDisable() {
    // A death tween can finish in the same frame its routine puts the body away, after this reset: with
    // its scale left at 0 the enemy would come back invisible and unhittable.
    tweens().Kill(gameObject());
    transform().SetLocalScale(startScale);
    // Undoes the layer change made by Die, so that the next life starts on the live layer.
    gameObject().layer = kLiveEnemyLayer;
}

void EnemyController::Update() {
    const PlayerController* const hero = PlayerController::playerController;
    if (hero->isDead || !hero->gameObject().activeInHierarchy() || isDead || GameManager::gm->isGameFinish) {
        SetRunning(false);
        return;
    }
    if (state == State::WAIT) {
        SetRunning(false);
        moveSpeed = 0.0f;
        return;
    }
    moveSpeed = enemyStats->moveSpeed;

    // Neither the enemy nor the hero moves before the step below: each place is read once.
    const Vector3 position = transform().position();
    const Vector3 heroPosition = target->position();
    distance = Vector3::FlatDistance(position, heroPosition);
    if (distance > maxDistance) {
        Teleport();
        return;
    }

    const float deltaTime = time().deltaTime;
    LookTarget(position, heroPosition, kTurnSpeed);
    if (distance > enemyStats->attackRange) {
        SetRunning(true);
        // Toward the hero's ground point: chasing a hero in the air of its level-up jump drew the enemies up
        // after it, and one that came within range up there hovered above the bullets' path for good.
        Vector3 groundPoint = heroPosition;
        groundPoint.y = hero->startYPos;
        transform().SetPosition(Vector3::MoveTowards(position, groundPoint, moveSpeed * deltaTime));
        return;
    }

    SetRunning(false);
    if (canAttack) {
        attackScript->Attack(enemyStats->damage);
        canAttack = false;
    } else if (!notReadyNextAttack) {
        // In-range time only: the timer holds while an attack routine runs and while chasing.
        attackTimer += deltaTime;
        if (attackTimer >= enemyStats->attackDelay) {
            canAttack = true;
            attackTimer = 0.0f;
        }
    }
}

void EnemyController::LookTarget(const Vector3 from, const Vector3 lookAt, const float speed) {
    TurnToward(transform(), from, lookAt, time().deltaTime, speed);
}

void EnemyController::Teleport() {
    // Off before the jump; SpawnDelay turns the trail on again at the new place.
    if (trailParticle) trailParticle->SetActive(false);
    Vector3 place = LevelManager::levelManager->FindPos(LevelManager::kSpawnRadius);
    place.y = kSunkHeight;
    transform().SetPosition(place);
    Spawn();
}

// Keeps the x and z the enemy already has, so the caller must place it first; only the height is
// overwritten.
void EnemyController::Spawn() {
    Vector3 position = transform().position();
    position.y = kSunkHeight;
    transform().SetPosition(position);
    StartRoutine(SpawnDelay());
}

Routine EnemyController::SpawnDelay() {
    if (trailParticle) trailParticle->SetActive(true);
    // A move still running from before, such as a dash, would otherwise compete with the rise.
    tweens().Kill(gameObject());
    tweens().MoveY(transform(), 0.0f, kRiseSeconds);
    if (GameObject* const effect =
            ObjectPool::SharedInstance->GetPooledEffect(PoolEntries::kSpawnRing.index, kSpawnEffectSeconds)) {
        const Vector3 position = transform().position();
        effect->transform().SetPosition({position.x, kSpawnEffectHeight, position.z});
        effect->SetActive(true);
    }
    // The rise takes only the first half of this second, so an enemy that arrives in WAIT stands
    // for another 0.5 s before it fights.
    co_await Wait(kSpawnSeconds);

    state = State::FIGHT;
}

void EnemyController::GetDamage(const float _damage, Bullet* const bullet,
                                RotDefenceTrigger* const rotDefence) {
    if (isDead || isImmortal) return;
    if (FeelManager* const feel = FeelManager::feel)
        feel->TargetHit(gameObject(), transform().position(), _damage, enemyStats->hp - _damage <= 0.0f);

    if (enemyStats->hp - _damage <= 0.0f) {
        // The run does the bookkeeping, the drops and the death, in its order.
        GameManager::gm->EnemyKilled(*this);
        return;
    }

    deathScript->BlinkAnim();
    if (bullet) {
        rb->AddForce(bullet->direction * kKnockBackForce);
    } else if (rotDefence) {
        rb->AddForce(rotDefence->transform().forward() * kKnockBackForce);
        if (GameObject* const effect = ObjectPool::SharedInstance->GetPooledEffect(
                PoolEntries::kHitSpark.index, kDefenderHitEffectSeconds)) {
            effect->transform().SetPosition(rotDefence->transform().position());
            effect->SetActive(true);
        }
    }
    enemyStats->hp -= _damage;
}

void EnemyController::Die() {
    if (source) source->PlayOneShot(dieSound);
    enemyStats->hp = 0.0f;
    // From here on GetDamage ignores further hits and Update no longer moves or attacks, while the
    // death script plays out on the body.
    isDead = true;
    gameObject().layer = kDyingEnemyLayer;
    deathScript->Death();
}

void EnemyController::GetBuff() {
    // Drawn before the money drop, which takes draws of its own from the same generator, and drawn
    // even in an ad scene, where no heal can drop.
    const int roll = random().Range(0, 100);
    DropMoneyBuff();
    if (roll <= kHealDropMaxRoll && !GameManager::gm->isAdScene) DropHealBuff();
}

void EnemyController::DropMoneyBuff() const {
    BuffObject* const money = ObjectPool::SharedInstance->GetPooledBuffObject(PoolEntries::kMoney.index);
    // An empty-handed pool just means no drop.
    if (!money) return;
    money->transform().SetPosition(transform().position());
    money->gameObject().SetActive(true);
    if (money->rb) {
        Random& generator = random();
        const auto sideA = static_cast<float>(generator.Range(kThrowSideMin, kThrowSideEnd));
        const auto sideB = static_cast<float>(generator.Range(kThrowSideMin, kThrowSideEnd));
        const float force = generator.Range(kThrowForceMin, kThrowForceMax);
        // With f = 400, a = -2 and b = 1 the force is (-800, 800, 400).
        money->rb->AddForce({force * sideA, 2.0f * force, force * sideB});
    }
    money->MoveUI();
}

void EnemyController::DropHealBuff() const {
    BuffObject* const heal = ObjectPool::SharedInstance->GetPooledBuffObject(PoolEntries::kHeal.index);
    if (!heal) return;
    heal->transform().SetPosition(transform().position() + Vector3::up() * kHealDropHeight);
    heal->gameObject().SetActive(true);
    // Started on the heal, not on this enemy, whose own routines can be cut short when its body is
    // put away.
    heal->StartRoutine(heal->CloseWithDelay());
}

void EnemyController::SetRunning(const bool running) const {
    if (anim) anim->SetBool(EnemyParams::isRun, running);
}

}  // namespace wb
