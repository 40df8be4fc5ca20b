#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "run/PlayerRecord.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

// The memory store, counting how often the player record is read.
class RecordReadCounter : public MemoryKeyValueStore {
public:
    int* reads = nullptr;
    std::string GetString(const std::string_view key, const std::string_view defaultValue) const override {
        if (key == kPlayerDataKey) ++*reads;
        return MemoryKeyValueStore::GetString(key, defaultValue);
    }
};

TEST(WorldPoolGrowth, EnemiesGrownInPlayTakeTheRunsLevelWithoutReadingTheRecord) {
    test::GameSceneFixture game;
    int reads = 0;
    auto store = std::make_unique<RecordReadCounter>();
    store->reads = &reads;
    game.engine.SetStore(std::move(store));
    // A level whose enemy numbers differ from the first level's.
    game.StoreLevel(7);
    game.Load();
    game.Frames(2);
    ObjectPool& pool = *ObjectPool::SharedInstance;
    const Pool<EnemyController>& minions = pool.enemyList[0];
    const EnemyStats& madeAtLoad = *minions[0]->enemyStats;

    const std::size_t madeAtLoadCount = minions.size();
    reads = 0;
    for (std::size_t i = 0; i <= madeAtLoadCount; ++i) pool.GetPooledEnemy(0)->gameObject().SetActive(true);

    ASSERT_EQ(minions.size(), madeAtLoadCount + 1);
    EXPECT_EQ(reads, 0);
    const EnemyStats& grown = *minions[madeAtLoadCount]->enemyStats;
    EXPECT_EQ(grown.startHp, madeAtLoad.startHp);
    EXPECT_EQ(grown.damage, madeAtLoad.damage);
    EXPECT_EQ(grown.moveSpeed, madeAtLoad.moveSpeed);
}

}  // namespace
}  // namespace wb
