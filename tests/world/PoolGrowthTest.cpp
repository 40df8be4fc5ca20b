#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "run/LevelManager.h"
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

    // The copy handed out and the spares made behind it: none of them read the record.
    ASSERT_EQ(minions.size(), madeAtLoadCount + 1 + madeAtLoadCount / Pool<EnemyController>::kGrowthDivisor);
    EXPECT_EQ(reads, 0);
    for (std::size_t i = madeAtLoadCount; i < minions.size(); ++i) {
        SCOPED_TRACE(i);
        const EnemyStats& grown = *minions[i]->enemyStats;
        EXPECT_EQ(grown.startHp, madeAtLoad.startHp);
        EXPECT_EQ(grown.damage, madeAtLoad.damage);
        EXPECT_EQ(grown.moveSpeed, madeAtLoad.moveSpeed);
    }
}

// The pools of the level's kinds are made, before play, for the largest number its stages keep alive at
// once and a quarter more still dying; the stress crowd's for each pool's share of it. A pool that may
// not grow keeps its authored count.
TEST(WorldPoolGrowth, PoolsOfTheCrowdAreMadeForItBeforePlay) {
    struct Case {
        const char* name;
        int level;
        int stressEnemies;
        bool mayGrow;
        // Copies each pool of the level's kinds holds after the first frame, unless it was authored with
        // more.
        std::size_t expected;
    };
    // Level 1 keeps at most 6 alive, of two kinds: far below the 16 authored. Level 12's last stage keeps
    // 17, which any one of its seven kinds could fill.
    const Case cases[] = {{"level 1", 1, 0, true, 0},
                          {"level 12", 12, 0, true, 17 + 17 / 4},
                          {"stress crowd", 1, 300, true, 150 + 150 / 4},
                          {"stress crowd, pools that may not grow", 1, 300, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneOptions options;
        options.stressEnemies = c.stressEnemies;
        test::GameSceneFixture game(1, options);
        game.StoreLevel(c.level);
        game.Load();
        ObjectPool& pool = *ObjectPool::SharedInstance;
        pool.isNotEnough = c.mayGrow;
        std::vector<std::size_t> authored;
        for (const Pool<EnemyController>& enemies : pool.enemyList) authored.push_back(enemies.size());
        game.Frames(1);

        const LevelData& level = *LevelManager::levelManager->levelData;
        for (std::size_t i = 0; i < pool.enemyList.size(); ++i) {
            const bool ofTheLevel = std::any_of(
                level.enemies.begin(), level.enemies.end(),
                [i](const LevelData::EnemyData& e) { return e.poolIndex == static_cast<int>(i); });
            const std::size_t expected = ofTheLevel ? std::max(c.expected, authored[i]) : authored[i];
            EXPECT_EQ(pool.enemyList[i].size(), expected) << "pool " << i;
            for (std::size_t k = authored[i]; k < pool.enemyList[i].size(); ++k)
                EXPECT_EQ(pool.enemyList[i][k]->transform().parent(), &pool.transform());
        }
    }
}

}  // namespace
}  // namespace wb
