#include "bosses/BossFighter.h"

#include <algorithm>
#include <string_view>

#include "bosses/BossAnimatorParams.h"
#include "enemies/EnemyStats.h"
#include "feel/FeelManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "projectiles/Bullet.h"
#include "projectiles/PooledEffect.h"
#include "run/FinalManager.h"
#include "run/GameManager.h"
#include "skills/RotDefenceObj.h"
#include "skills/RotDefenceTrigger.h"
#include "world/PoolEntries.h"
#include "world/Turning.h"

namespace wb {

namespace {

constexpr std::string_view kPlayerBulletTag = "PlayerBullet";
constexpr std::string_view kPlayerDefenderTag = "PlayerDefender";
constexpr float kBlinkStepSeconds = 0.1f;
constexpr int kBlinkFlashes = 2;
// "_HSV_S" at −1 together with white gives the flash.
constexpr float kFlashHsv = -1.0f;

}  // namespace

void BossFighter::TakeBar() {
    if (FinalManager::finalManager) hpBar = FinalManager::finalManager->bossHpBar;
}

void BossFighter::TakeStats() {
    hp = maxHp = enemyStats->hp;
    moveSpeed = enemyStats->moveSpeed;
    damageMultiple = enemyStats->damage;
    currentAttackType = nullptr;
    dist = 99.0f;
    readyForAttackCounter = true;
    if (hpBar) hpBar->fillAmount = hp / maxHp;
    bodyMat = bodyRenderer->material();
    startBodyColor = bodyMat->GetColor(MaterialProperty::Color);
    hsv = bodyMat->GetFloat(MaterialProperty::HsvS);
    hornMat = hornRenderer->material();
    startHornColor = hornMat->GetColor(MaterialProperty::Color);
    hasStats = true;
}

void BossFighter::TakeTarget() { target = &PlayerController::playerController->transform(); }

void BossFighter::Spawn() {
    Vector3 position = transform().position();
    position.y = kSunkHeight;
    transform().SetPosition(position);
    StartRoutine(SpawnDelay());
}

Routine BossFighter::SpawnDelay() {
    tweens().Kill(gameObject());
    tweens().MoveY(transform(), 0.0f, kRiseSeconds);
    const Vector3 position = transform().position();
    ShowPooledEffect(PoolEntries::kSpawnRing.index, kSpawnEffectSeconds,
                     {position.x, kSpawnEffectHeight, position.z});
    co_await Wait(kSpawnSeconds);

    state = State::FIGHT;
}

void BossFighter::LookTarget(const Transform& _lookTarget, const float speed) {
    TurnToward(transform(), _lookTarget.position(), time().deltaTime, speed);
}

void BossFighter::Update() {
    const PlayerController& hero = *PlayerController::playerController;
    if (hero.isDead || !hero.gameObject().activeSelf() || isDead || state != State::FIGHT) return;

    if (TurnsToTarget()) LookTarget(*target, kTurnSpeed);
    bool closingIn = false;
    if (currentAttackType) {
        const Vector3 heroPosition = target->position();
        dist = Vector3::Distance(transform().position(), {heroPosition.x, 0.0f, heroPosition.z});
        if (dist < currentAttackType->attackRange) {
            if (canAttack) {
                canAttack = false;
                readyForAttackCounter = false;
                Attack();
            }
        } else if (canAttack) {
            closingIn = true;
        }
    } else if (attackTypes.empty()) {
        // Nothing to attack with: the boss still presses the hero rather than stand there for good.
        closingIn = true;
    } else {
        GetRandomAttackType();
    }
    if (closingIn) CloseIn();
    SetRunning(closingIn);

    if (!canAttack && readyForAttackCounter && currentAttackType) {
        attackTimer += time().deltaTime;
        if (attackTimer >= currentAttackType->attackDelay) {
            canAttack = true;
            attackTimer = 0.0f;
        }
    }
}

void BossFighter::CloseIn() {
    // Toward the hero's ground point: a hero in the air of its level-up jump does not lift the boss.
    const Vector3 hero = target->position();
    const Vector3 position = transform().position();
    transform().SetPosition(
        Vector3::MoveTowards(position, {hero.x, position.y, hero.z}, moveSpeed * time().deltaTime));
}

void BossFighter::GetRandomAttackType() {
    if (attackTypes.empty()) return;
    currentAttackType =
        &attackTypes[static_cast<size_t>(random().Range(0, static_cast<int>(attackTypes.size())))];
}

void BossFighter::Attack() {
    const AttackType type = *currentAttackType;
    currentAttackType = nullptr;
    switch (type.animIndex) {
        case 0: StartRoutine(Attack0(type)); break;
        case 1: StartRoutine(Attack1(type)); break;
        case 2: StartRoutine(Attack2(type)); break;
        default:
            // No routine would ever recover the cycle: the next type's delay counts at once instead.
            readyForAttackCounter = true;
            break;
    }
}

void BossFighter::SlamHit(const AttackType& type) const {
    // Felt wherever the hero stands, while the fight lasts.
    if (FeelManager* const feel = FeelManager::feel; feel && !isDead) feel->BossSlam();

    // A slam that comes down after the killing hit hurts no one: the fight is over.
    if (!isDead && dist < type.attackRange)
        PlayerController::playerController->GetDamage(damageMultiple * type.damage, gameObject().name);
}

void BossFighter::SetTriggerUnlessDead(const std::string_view trigger) const {
    if (!isDead) anim->SetTrigger(trigger);
}

void BossFighter::SetRunning(const bool running) const {
    if (anim->GetBool(BossParams::isRun) != running) anim->SetBool(BossParams::isRun, running);
}

void BossFighter::OnTriggerEnter(Collider& other) {
    // Not in the fight yet: what touches the boss before it has its numbers passes it by.
    if (!hasStats) return;
    GameObject& hit = other.gameObject();
    if (hit.CompareTag(kPlayerBulletTag)) {
        Bullet* const bullet = hit.GetComponent<Bullet>();
        // A bullet that has hit already (this boss through another volume, or anything else) is spent.
        if (bullet && !bullet->isImpact) {
            bullet->StopAtImpact();
            ShowPooledEffect(bullet->effectIndex, kHitEffectSeconds, bullet->BehindAndAbove());
            GetDamage(bullet->bulletDamage);
            ActionDelay(*bullet);
        }
    }
    if (hit.CompareTag(kPlayerDefenderTag)) {
        if (const RotDefenceTrigger* const defender = hit.GetComponent<RotDefenceTrigger>()) {
            ShowPooledEffect(PoolEntries::kHitSpark.index, kHitEffectSeconds, other.transform().position());
            GetDamage(defender->rotDefenceObj->damage);
        }
    }
    OnTouch(hit);
}

void BossFighter::ActionDelay(Bullet& _bullet) {
    // The bullet's own clock ends its flight: were it handed out again before a second is up, its new
    // flight starts a new clock, where a timer of the boss's would switch off whatever it had become.
    _bullet.deactivateTimer =
        std::max(_bullet.deactivateTimer, _bullet.deactivateTime - Bullet::kActionDelaySeconds);
}

void BossFighter::GetDamage(const float _bulletDamage) {
    if (FeelManager* const feel = FeelManager::feel; feel && !isDead)
        feel->TargetHit(gameObject(), transform().position(), _bulletDamage, hp - _bulletDamage <= 0.0f);
    hp -= _bulletDamage;
    if (hp <= 0.0f && !isDead) {
        hp = 0.0f;
        isDead = true;
        StartRoutine(DeathAnim());
    }
    StartRoutine(BlinkAnim());
    if (hpBar) hpBar->fillAmount = Mathf::Clamp01(hp / maxHp);
}

Routine BossFighter::BlinkAnim() {
    for (int flash = 0; flash < kBlinkFlashes; ++flash) {
        for (Material* const mat : {bodyMat.get(), hornMat.get()}) {
            mat->SetFloat(MaterialProperty::HsvS, kFlashHsv);
            mat->SetColor(MaterialProperty::Color, Color::white());
        }
        co_await Wait(kBlinkStepSeconds);
        bodyMat->SetFloat(MaterialProperty::HsvS, hsv);
        bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
        hornMat->SetFloat(MaterialProperty::HsvS, hsv);
        hornMat->SetColor(MaterialProperty::Color, startHornColor);
        co_await Wait(kBlinkStepSeconds);
    }
}

Routine BossFighter::DeathAnim() {
    // 1. Off the hero's search, and down.
    gameObject().layer = kDeadLayer;
    anim->SetTrigger(BossParams::isDie);
    co_await Wait(kDeathSeconds);

    // 2. Sink; the level is won.
    tweens().Kill(gameObject());
    tweens().MoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds);
    GameManager::gm->Win();
    co_await Wait(kGoneSeconds);

    // 3. Gone.
    gameObject().SetActive(false);
}

}  // namespace wb
