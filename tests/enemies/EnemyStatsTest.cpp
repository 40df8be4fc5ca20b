/*
 * Checks how an enemy's hit points, damage and speed follow from the stored player level and a
 * level table. The parameterised cases ask EnemyStats::RowForLevel directly, while the fixture
 * tests build a scene and read the stats of an enemy created in it. The level has to be stored
 * before the scene is built, which EnemyAtLevel takes care of.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "enemies/EnemyScene.h"
#include "enemies/EnemyStats.h"

namespace wb {
namespace {

// Each row is level, hit points, damage and move speed. The gaps at levels 2 and 4 provide the
// cases between rows.
const std::vector<EnemyData> kTable{
    {1, 100.0f, 5.0f, 3.0f}, {3, 150.0f, 7.0f, 3.5f}, {5, 200.0f, 9.0f, 4.0f}};

struct LevelCase {
    int level;
    float hp;
    float damage;
    float moveSpeed;
};

class EnemiesStatsLevels : public ::testing::TestWithParam<LevelCase> {};

// Past the last row each level adds 10 hp and 0.5 damage while speed stays put: level 6 gives 200
// + 10 = 210 and 9 + 0.5 = 9.5. The step does not follow the table, whose last rows differ by 25
// hp per level.
TEST_P(EnemiesStatsLevels, UseTheRowAtOrBelowTheLevelAndExtrapolatePastTheLast) {
    const LevelCase& c = GetParam();
    const std::optional<EnemyData> row = EnemyStats::RowForLevel(kTable, c.level);
    ASSERT_TRUE(row.has_value());
    EXPECT_FLOAT_EQ(row->hp, c.hp);
    EXPECT_FLOAT_EQ(row->damage, c.damage);
    EXPECT_FLOAT_EQ(row->moveSpeed, c.moveSpeed);
}

INSTANTIATE_TEST_SUITE_P(EnemiesStats, EnemiesStatsLevels,
                         ::testing::Values(LevelCase{1, 100.0f, 5.0f, 3.0f},  // an exact row
                                           LevelCase{2, 100.0f, 5.0f, 3.0f},  // between rows: the one below
                                           LevelCase{4, 150.0f, 7.0f, 3.5f},
                                           LevelCase{5, 200.0f, 9.0f, 4.0f},  // the last row itself
                                           LevelCase{6, 210.0f, 9.5f, 4.0f},
                                           // three levels past the last row: +30 hp, +1.5 damage
                                           LevelCase{8, 230.0f, 10.5f, 4.0f}));

class EnemiesStats : public ::testing::Test {
protected:
    test::EnemyScene world;

    test::EnemyRig EnemyAtLevel(const int storedLevel, const std::vector<EnemyData>& table) {
        world.record.playerLevel = storedLevel;
        world.Build();
        test::EnemyNumbers numbers;
        // None of these template values matches the table's, so a check shows which source was
        // used.
        numbers.hp = 60.0f;
        numbers.damage = 2.0f;
        numbers.moveSpeed = 1.5f;
        numbers.levels = table;
        return world.AddSpyEnemy({10.0f, 0.0f, 0.0f}, numbers);
    }
};

TEST_F(EnemiesStats, NoRowWhenTheTableIsEmptyOrStartsAboveTheLevel) {
    EXPECT_FALSE(EnemyStats::RowForLevel({}, 3).has_value());
    EXPECT_FALSE(EnemyStats::RowForLevel({{2, 80.0f, 4.0f, 2.0f}}, 1).has_value());
}

TEST_F(EnemiesStats, ScaleWithTheStoredLevelWhenCreated) {
    const test::EnemyRig rig = EnemyAtLevel(8, kTable);
    EXPECT_FLOAT_EQ(rig.stats->hp, 230.0f);
    EXPECT_FLOAT_EQ(rig.stats->startHp, 230.0f);
    EXPECT_FLOAT_EQ(rig.stats->damage, 10.5f);
    EXPECT_FLOAT_EQ(rig.stats->moveSpeed, 4.0f);
}

TEST_F(EnemiesStats, KeepTheTemplateValuesWithoutARow) {
    // The only row starts at level 2, above the stored level 1, so the template's numbers stay.
    const test::EnemyRig rig = EnemyAtLevel(1, {{2, 80.0f, 4.0f, 2.0f}});
    EXPECT_FLOAT_EQ(rig.stats->hp, 60.0f);
    EXPECT_FLOAT_EQ(rig.stats->startHp, 60.0f);
    EXPECT_FLOAT_EQ(rig.stats->damage, 2.0f);
    EXPECT_FLOAT_EQ(rig.stats->moveSpeed, 1.5f);
}

TEST_F(EnemiesStats, ComeBackWithFullHitPointsOnEveryEnable) {
    const test::EnemyRig rig = EnemyAtLevel(3, kTable);
    world.Frame();
    rig.controller->GetDamage(40.0f, nullptr, nullptr);
    // The level 3 row gives 150, less 40 is 110. Without this check, a hit that did nothing would
    // let the refill below pass.
    ASSERT_FLOAT_EQ(rig.stats->hp, 110.0f);
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_FLOAT_EQ(rig.stats->hp, 150.0f);
}

}  // namespace
}  // namespace wb
