#include "devtools/StressCrowd.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
// A crowd this many times the size has one death burst showing at once at the most: the hero's volleys
// into 4,000 enemies kept up to 33 showing. Made before play, so the pool does not grow during it.
constexpr int kEnemiesPerDeathBurst = 100;

}  // namespace

void StressCrowd::Start() {
    // The level manager chose the level in its own Start, which runs first: it was made first.
    const LevelData* level = LevelManager::levelManager->levelData;
    if (poolIndices.empty() && level != nullptr)
        for (const LevelData::EnemyData& entry : level->enemies)
            if (std::find(poolIndices.begin(), poolIndices.end(), entry.poolIndex) == poolIndices.end())
                poolIndices.push_back(entry.poolIndex);
    // Each pool's share of the crowd is made before play rather than one enemy at a time in its first frames.
    const auto turns = static_cast<int>(poolIndices.size());
    for (const int poolIndex : poolIndices) {
        const auto share = static_cast<int>(std::count(poolIndices.begin(), poolIndices.end(), poolIndex));
        ObjectPool::SharedInstance->ReserveEnemies(poolIndex, (enemyCount * share + turns - 1) / turns);
    }
    ObjectPool::SharedInstance->ReserveObjects(PoolEntries::kDeathBurst.index,
                                               enemyCount / kEnemiesPerDeathBurst);
}

void StressCrowd::Update() {
    GameManager& gm = *GameManager::gm;
    if (poolIndices.empty() || gm.isGameFinish) return;
    const Vector3 hero = PlayerController::playerController->transform().position();
    // Bounded per frame only by the pools: a pool that may not grow ends the top-up for this frame.
    while (static_cast<int>(gm.enemies.size()) < enemyCount) {
        const int poolIndex = poolIndices[nextPool];
        nextPool = (nextPool + 1) % poolIndices.size();
        EnemyController* enemy = ObjectPool::SharedInstance->GetPooledEnemy(poolIndex);
        if (enemy == nullptr) return;
        const float angle = random().Range(0.0f, 360.0f) * kDegreesToRadians;
        const float radius = random().Range(innerRadius, outerRadius);
        enemy->transform().SetPosition(
            {hero.x + radius * std::sin(angle), 0.0f, hero.z + radius * std::cos(angle)});
        enemy->gameObject().SetActive(true);
        gm.enemies.push_back(enemy);
        enemy->Spawn();
    }
}

}  // namespace wb
