#include "enemies/BallController.h"

#include <cmath>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "run/FinalManager.h"
#include "run/GetFinalBoss.h"

namespace wb {

namespace {

// The size table: per unit of size, the model's height above the ball's feet and the collider's radius;
// the chase speed gains this much per size below the largest, within these bounds.
constexpr float kModelHeightPerSize = 0.3f;
constexpr float kRadiusPerSize = 0.4f;
constexpr float kSpeedPerSizeBelowLargest = 2.0f;
constexpr float kMinMoveSpeed = 2.0f;
constexpr float kMaxMoveSpeed = 12.0f;

// The hop: up to this height while moving half of the way aside, then down for the other half.
constexpr float kHopHeight = 5.0f;
constexpr float kHopAside = 1.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFallSeconds = 0.6f;

}  // namespace

float BallController::MoveSpeedFor(const int size) {
    return Mathf::Clamp(static_cast<float>(kLargestSize - size) * kSpeedPerSizeBelowLargest, kMinMoveSpeed,
                        kMaxMoveSpeed);
}

float BallController::HpCountFor(const int size) {
    return std::trunc(std::pow(2.0f, static_cast<float>(size)));
}

void BallController::Awake() {
    SetBallStats();
    if (!skin.empty()) ownSkin = skin.front()->sharedMaterial();
    // The boss sets up its bar as it is made, not in its Start: the chooser makes it in a Start pass, and
    // the physics step before its own Start can already bring it a killing hit to count.
    if (isBoos) TakeBossBar();
}

void BallController::TakeBossBar() {
    // The boss's pieces all count down one bar: the count starts at one more than the deaths it takes.
    hpBar = FinalManager::finalManager->bossHpBar;
    hpBar->fillAmount = 1.0f;
    GetFinalBoss& chooser = *GetFinalBoss::getFinalBoss;
    chooser.ballHpCount = chooser.ballMaxHpCount = HpCountFor(ballCount);
}

void BallController::WearSkinOf(const BallController& ball) {
    if (!ball.skin.empty()) Wear(ball.skin.front()->sharedMaterial());
}

void BallController::WearOwnSkin() { Wear(ownSkin); }

void BallController::Wear(const std::shared_ptr<Material>& look) {
    if (!look) return;
    for (Renderer* part : skin) part->SetSharedMaterial(look);
}

void BallController::Start() {
    if (!isBoos) return;
    // Nobody spawns the boss: it rises where the final group put it, and fights once it has risen.
    enemyController->Spawn();
}

void BallController::OnDisable() {
    // A piece put away in mid-hop must not come back immortal, off the live layer or carried.
    gameObject().layer = EnemyController::kLiveEnemyLayer;
    enemyController->isImmortal = false;
    if (hopping) Land();
}

void BallController::SetBallStats() {
    const auto size = static_cast<float>(ballCount);
    Transform& model = transform().GetChild(0);
    model.SetLocalScale(Vector3::one() * size);
    model.SetLocalPosition({0.0f, kModelHeightPerSize * size, 0.0f});
    sphereCollider->radius = kRadiusPerSize * size;
    sphereCollider->center = {0.0f, kModelHeightPerSize * size, 0.0f};
    enemyController->enemyStats->moveSpeed = MoveSpeedFor(ballCount);
}

void BallController::Spawn(const Vector3 _dir) { StartRoutine(SpawnDelay(_dir)); }

Routine BallController::SpawnDelay(const Vector3 _dir) {
    // Off the live layer, so the hero neither aims at nor counts a piece in the air; carried by the tweens
    // alone, so its twin, which starts in the same place, does not shove it along the way.
    gameObject().layer = EnemyController::kDyingEnemyLayer;
    hopping = true;
    if (Rigidbody* const body = enemyController->rb) {
        bodyWasKinematic = body->isKinematic;
        body->velocity = Vector3::zero();
        body->isKinematic = true;
    }

    // 1. Up and half of the way aside.
    const float peakX = transform().position().x + kHopAside * _dir.x;
    tweens().MoveY(transform(), kHopHeight, kRiseSeconds).SetEase(Ease::OutSine);
    tweens().MoveX(transform(), peakX, kRiseSeconds);
    co_await Wait(kRiseSeconds);

    // 2. Down and the other half. The wait can end in the frame before the first leg's tweens do (they
    // finish later in the same frame), so the second leg aims from where the first one ends, not from
    // where the piece is now.
    tweens().MoveY(transform(), 0.0f, kFallSeconds).SetEase(Ease::InSine);
    tweens().MoveX(transform(), peakX + kHopAside * _dir.x, kFallSeconds).SetEase(Ease::OutSine);
    co_await Wait(kFallSeconds);

    // 3. Landed: back among the live enemies, and into the fight.
    Land();
    gameObject().layer = EnemyController::kLiveEnemyLayer;
    enemyController->isImmortal = false;
    enemyController->state = EnemyController::State::FIGHT;
}

void BallController::Land() {
    hopping = false;
    if (Rigidbody* const body = enemyController->rb) body->isKinematic = bodyWasKinematic;
}

}  // namespace wb
