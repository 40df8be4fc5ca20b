#include "player/PlayerTurret.h"

#include <vector>

#include "enemies/EnemyController.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"
#include "player/ITurretAttack.h"
#include "player/PlayerController.h"
#include "player/TargetFinder.h"
#include "run/GameManager.h"
#include "world/Turning.h"

namespace wb {

bool PlayerTurret::IsTarget(const GameObject& candidate) {
    if (!candidate.activeInHierarchy()) return false;
    const EnemyController* const enemy = candidate.GetComponent<EnemyController>();
    return enemy == nullptr || !enemy->isDead;
}

void PlayerTurret::Start() {
    turretAttack = gameObject().GetComponent<ITurretAttack>();
    PlayerController& hero = *PlayerController::playerController;
    player = &hero.gameObject();
    canAttack = true;

    // The skill makes the first pet on the -x side and the second on the +x side; a third would share
    // the first one's side.
    const int earlier = hero.followerCount;
    ++hero.followerCount;
    offSetX = earlier == 1 ? kSideOffset : -kSideOffset;
    offSetZ = 0.0f;
}

void PlayerTurret::GetTarget() {
    const std::vector<GameObject*>& targets =
        PlayerController::playerController->targetFinder->visibleTargets;
    int live = 0;
    for (const GameObject* candidate : targets)
        if (IsTarget(*candidate)) ++live;
    targetEnemy = nullptr;
    if (live == 0) return;
    int pick = random().Range(0, live);
    for (GameObject* candidate : targets) {
        if (!IsTarget(*candidate)) continue;
        if (pick-- == 0) {
            targetEnemy = candidate;
            return;
        }
    }
}

void PlayerTurret::LookTarget(const GameObject& _lookTarget, const float speed) {
    TurnToward(transform(), _lookTarget.transform().position(), time().deltaTime, speed);
}

void PlayerTurret::Update() {
    if (GameManager::gm->isGameFinish) return;

    const std::vector<GameObject*>& targets =
        PlayerController::playerController->targetFinder->visibleTargets;
    if (!targets.empty()) {
        // A target stays chosen while it can be shot, even after it has left the hero's list.
        if (targetEnemy == nullptr || !IsTarget(*targetEnemy)) {
            GetTarget();
        } else {
            LookTarget(*targetEnemy, kTurnSpeed);
            if (canAttack) {
                turretAttack->Attack(damage, *targetEnemy);
                canAttack = false;
            }
        }
    }

    // The cooldown runs with or without a target.
    if (!canAttack) {
        attackTimer += time().deltaTime;
        if (attackTimer >= attackDelay) {
            canAttack = true;
            attackTimer = 0.0f;
        }
    }
}

void PlayerTurret::LateUpdate() {
    const Vector3 hero = player->transform().position();
    const Vector3 own = transform().position();
    // The spot keeps the pet's own height, so this distance is a flat one.
    const Vector3 spot{hero.x + offSetX, own.y, hero.z + offSetZ};
    dist = Vector3::Distance(own, spot);

    if (dist > kJumpDistance) {
        transform().SetPosition(spot);
    } else if (dist > kHurryDistance) {
        moveSpeed = kHurrySpeed;
    } else if (dist > kStartDistance && !isMove) {
        isMove = true;
    }

    if (!isMove) return;
    if (dist > kArriveDistance) {
        targetPos = hero;
        const Vector3 goal{targetPos.x + offSetX, own.y, targetPos.z + offSetZ};
        transform().SetPosition(
            Vector3::MoveTowards(transform().position(), goal, moveSpeed * time().deltaTime));
    } else {
        moveSpeed = kArrivedSpeed;
        isMove = false;
    }
}

}  // namespace wb
