/*
 * Flies one projectile from enemy to enemy and holds back its damage until the chain ends.
 * FindTarget picks an enemy, Update moves toward it, and the trigger callbacks lead to Hit, which
 * records the enemy and searches again until the limit is reached or nobody is left. DestWithDelay
 * then damages the recorded enemies and deactivates the object. The striking flag is raised before
 * that routine starts, so one activation cannot start it twice.
 */
#include "devtools/SkillSpecialBullet.h"

#include <algorithm>

#include "enemies/EnemyController.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/LineRenderer.h"
#include "player/TargetFinder.h"
#include "world/Turning.h"

namespace wb {

namespace {

constexpr const char* kEnemyTag = "Enemy";

}  // namespace

void SkillSpecialBullet::OnEnable() {
    counter = 0;
    enemies.clear();
    target = nullptr;
    striking = false;
    // Hidden until the first hit, or a reused object would still show its last chain.
    if (lineRenderer != nullptr) lineRenderer->SetEnabled(false);
}

bool SkillSpecialBullet::IsChaseable(const GameObject& enemy) {
    if (!enemy.activeInHierarchy() || enemy.layer != EnemyController::kLiveEnemyLayer) return false;
    const EnemyController* controller = enemy.GetComponent<EnemyController>();
    // Without a controller there is no death flag to read, so being active on the live layer is
    // enough.
    return controller == nullptr || !controller->isDead;
}

void SkillSpecialBullet::FindTarget() {
    if (targetFinder == nullptr || striking) return;
    targetFinder->viewRadius = enemies.empty() ? reach.first : reach.next;
    targetFinder->FindVisibleTargets();
    // The finder's list is fresh by now, but a target already held is kept.
    if (target != nullptr) return;
    target = GetEnemy();
    if (target == nullptr) {
        striking = true;
        StartRoutine(DestWithDelay());
    }
}

GameObject* SkillSpecialBullet::GetEnemy() {
    std::vector<GameObject*>& visible = targetFinder->visibleTargets;
    if (visible.empty()) return nullptr;
    // The first pick relies on the finder's own order, so it comes before any shuffle.
    if (enemies.empty()) return visible.front();
    ShuffleList();
    for (GameObject* candidate : visible)
        if (std::find(enemies.begin(), enemies.end(), candidate) == enemies.end()) return candidate;
    return nullptr;
}

void SkillSpecialBullet::ShuffleList() {
    std::vector<GameObject*>& list = targetFinder->visibleTargets;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        // The upper bound is exclusive: with three entries the draws are from 0 to 2, then 1 to 2,
        // then 2 alone.
        const int other = random().Range(i, count);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(other)]);
    }
}

void SkillSpecialBullet::LookTarget(const GameObject& _lookTarget, const float _speed, GameObject& _who) {
    TurnToward(_who.transform(), _lookTarget.transform().position(), time().deltaTime, _speed);
}

void SkillSpecialBullet::SetLineRenderer() {
    if (lineRenderer == nullptr || enemies.empty()) return;
    lineRenderer->SetEnabled(true);
    const Vector3 own = transform().position();
    // One point for each hit plus the projectile itself: two hits give three points, with the
    // projectile at index 2.
    lineRenderer->SetPositionCount(static_cast<int>(enemies.size()) + 1);
    for (size_t i = 0; i < enemies.size(); ++i) {
        const Vector3 hit = enemies[i]->transform().position();
        lineRenderer->SetPosition(static_cast<int>(i), {hit.x, own.y, hit.z});
    }
    lineRenderer->SetPosition(static_cast<int>(enemies.size()), own);
}

void SkillSpecialBullet::Update() {
    // A target that died or went back to its pool on the way: look for another.
    if (target != nullptr && !IsChaseable(*target)) {
        target = nullptr;
        if (counter < maxCounter) FindTarget();
    }
    if (counter < maxCounter && target != nullptr) {
        const Vector3 own = transform().position();
        const Vector3 goal = target->transform().position();
        // Only x and z follow the target, so the flight stays level whatever the enemy's height.
        transform().SetPosition(Vector3::MoveTowards(own, {goal.x, own.y, goal.z}, speed * time().deltaTime));
        LookTarget(*target, kTurnSpeed, gameObject());
    }
    SetLineRenderer();
}

void SkillSpecialBullet::OnTriggerEnter(Collider& other) { Hit(other); }

void SkillSpecialBullet::OnTriggerStay(Collider& other) { Hit(other); }

void SkillSpecialBullet::Hit(const Collider& other) {
    // Touching an enemy other than the current target does nothing, even on the way past it.
    if (target == nullptr || &other.gameObject() != target || !other.gameObject().CompareTag(kEnemyTag))
        return;
    // Recorded before the next search, which then uses the shorter reach and skips this enemy.
    enemies.push_back(target);
    target = nullptr;
    counter += 1;
    if (counter < maxCounter) {
        FindTarget();
    } else if (!striking) {
        striking = true;
        StartRoutine(DestWithDelay());
    }
}

// Ends the chain early. A target still held is chased during the delay, and reaching it then adds
// it to the strike, because the list is copied after the wait.
void SkillSpecialBullet::DestAllEnemies() {
    if (striking) return;
    striking = true;
    StartRoutine(DestWithDelay());
}

Routine SkillSpecialBullet::DestWithDelay() {
    co_await Wait(kStrikeDelay);
    // A copy: a killing strike changes the run's lists, and a dying ball brings new pieces into play.
    const std::vector<GameObject*> struck = enemies;
    for (GameObject* enemy : struck) {
        if (!enemy->activeInHierarchy()) continue;
        if (EnemyController* controller = enemy->GetComponent<EnemyController>())
            controller->GetDamage(damage, nullptr, nullptr);
    }
    gameObject().SetActive(false);
}

}  // namespace wb
