/*
 * Chains one bullet through several enemies. Each contact counts a hit, remembers the victim and
 * deals damage; below the limit the bullet then searches around itself and is redirected,
 * otherwise it stops. Between jumps isImpact stays false, because the base class would ignore the
 * next contact if it were set.
 */
#include "projectiles/BounceBullet.h"

#include <utility>
#include <vector>

#include "enemies/EnemyController.h"
#include "platform/random/Random.h"
#include "player/TargetFinder.h"
#include "projectiles/PooledEffect.h"

namespace wb {

// Pooled bullets are reused, so the last flight's count and victim must not leak into this one.
void BounceBullet::OnEnable() {
    oldTarget = nullptr;
    counter = 0;
}

void BounceBullet::Action(const float _bulletDamage, EnemyController* const enemyController) {
    counter += 1;
    oldTarget = &enemyController->gameObject();
    ShowPooledEffect(effectIndex, kImpactEffectSeconds, BehindAndAbove());
    // With 100 damage and maxCounter 3 the hits deal 100, 25 and 25, and the third one stops the
    // bullet.
    const float damage = counter == 1 ? _bulletDamage : _bulletDamage * kLaterHitDamageFactor;
    enemyController->GetDamage(damage, this, nullptr);
    if (counter >= maxCounter) {
        StopAtImpact();
        StartRoutine(ActionDelay());
        return;
    }
    FindTarget();
}

void BounceBullet::FindTarget() {
    targetFinder->viewRadius = kChainViewRadius;
    targetFinder->FindVisibleTargets();
    target = GetEnemy();
    if (target == nullptr) {
        StartRoutine(ActionDelay());
        return;
    }
    // Aimed once per jump: the bullet flies straight on even if the enemy moves away.
    direction = (target->transform().position() - transform().position()).normalized();
    bulletSpeed = kChainSpeed;
}

GameObject* BounceBullet::GetEnemy() {
    const std::vector<GameObject*>& candidates = targetFinder->visibleTargets;
    if (candidates.empty()) return nullptr;
    if (oldTarget == nullptr) return candidates.front();
    ShuffleList();  // in place, so `candidates` now reads the shuffled order
    for (GameObject* const candidate : candidates)
        if (candidate != oldTarget) return candidate;
    return nullptr;
}

void BounceBullet::ShuffleList() {
    std::vector<GameObject*>& list = targetFinder->visibleTargets;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        // Drawing from i onward leaves the places already filled untouched.
        const int r = random().Range(i, count);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(r)]);
    }
}

}  // namespace wb
