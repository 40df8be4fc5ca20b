#include "player/PlayerAttack.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Quaternion.h"
#include "player/HeroAnimatorParams.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "projectiles/Bullet.h"
#include "run/GameManager.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

// Every bullet of a volley leaves from this far above the hero's feet.
constexpr Vector3 kMuzzleOffset{0.0f, 0.7f, 0.0f};
constexpr float kSpreadStepDegrees = 10.0f;

// Bullet 0 flies straight; after it odd bullets turn left and even ones right, 10 degrees further each
// pair: 0, -10, +10, -20, +20, ...
float SpreadAngle(const int j) {
    const int step = (j + 1) / 2;
    const float side = (j % 2 == 1) ? -1.0f : 1.0f;
    return side * kSpreadStepDegrees * static_cast<float>(step);
}

}  // namespace

void PlayerAttack::Start() { StartRoutine(AttackWithDelay()); }

Routine PlayerAttack::AttackWithDelay() {
    while (true) {
        // Read anew every time, so a fire-rate skill applies from the next wait on.
        co_await Wait(PlayerController::playerController->playerStats->attackDelay);
        if (CanFire()) FireVolley();
    }
}

bool PlayerAttack::CanFire() const {
    const PlayerController& player = *PlayerController::playerController;
    return !player.isDead && !GameManager::gm->isGameFinish && !dontAttack && !player.isJump &&
           !player.isTeleport;
}

void PlayerAttack::FireVolley() {
    PlayerController& player = *PlayerController::playerController;
    const PlayerStats& stats = *player.playerStats;
    player.anim->SetTrigger(HeroBodyParams::isAttack);
    player.source->PlayOneShot(player.attackSound);

    const Vector3 muzzle = transform().position() + kMuzzleOffset;
    // The count is read at every step, as a skill may raise it at any moment.
    for (int j = 0; j < stats.bulletCount; ++j) {
        Bullet* bullet = ObjectPool::SharedInstance->GetPooledBullet(player.bulletIndex);
        Aim(player);
        // An exhausted pool that may not grow gives nothing: that bullet is left out of the volley.
        if (!bullet) continue;
        bullet->direction = Quaternion::AngleAxis(SpreadAngle(j), Vector3::up()) * dir;
        bullet->transform().SetPosition(muzzle);
        bullet->bulletDamage = stats.bulletDamage;
        bullet->gameObject().SetActive(true);
    }
}

void PlayerAttack::Aim(const PlayerController& player) {
    const std::vector<GameObject*>& targets = player.targetFinder->visibleTargets;
    if (targets.empty()) {
        dir = player.playerBody->transform().forward();
        return;
    }
    target = targets.front();
    const Vector3 toTarget = (target->transform().position() - transform().position()).normalized();
    // Flattened but not normalised again: a target above or below gets a shorter, slower shot.
    dir = toTarget.Flat();
}

}  // namespace wb
