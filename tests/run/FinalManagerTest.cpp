/*
 * Checks which boss a stored level picks, then plays the end of a boss level: the last quota is
 * met, the HUD changes from kill counting to the boss bar, and the group holding the boss appears
 * ahead of the hero. The table test calls the choice directly; the FinalSequence tests load a
 * scene through StartBossLevel and drive it with Kill and Frame. Scene options and the stored
 * record are read at load, so a test sets them before that call, and the accessors are for use
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/FinalManager.h"
#include "run/FinalTrigger.h"
#include "run/GetFinalBoss.h"
#include "run/RunHud.h"
#include "run/RunTestScene.h"

namespace wb {
namespace {

using test::MakeLevel;
using test::RunFixture;

// A boss that only stands there, named for the table entry it came from.
GetFinalBoss::BossData Boss(const int level, const std::string& name) {
    // The factory keeps its own copy of the name, because it runs after this call has returned.
    return {level, Template(name, [name](Scene& scene) -> GameObject& { return scene.CreateGameObject(name); })};
}

TEST(GetFinalBossChoice, TakesTheGreatestLevelNotAboveTheStoredOneAndRepeatsPastTheEnd) {
    struct Case {
        std::vector<int> table;
        int stored;
        std::size_t chosen;
    };
    // The last number is a zero-based position in the table, not a level. With four entries and
    // stored level 6 it is (6 - 1) mod 4 = 1.
    const Case cases[] = {
        {{1, 2, 3}, 2, 1},
        {{1, 2, 3}, 7, 0},  // past the table: (7 - 1) mod 3
        {{1, 3}, 2, 0},     // the walk stops at 3 and takes the entry before it
        {{1, 2, 3, 4}, 5, 0},
        {{1, 2, 3, 4}, 6, 1},
        {{3, 6}, 1, 0},  // below the first entry: the first, not the position before it
        {{3, 6}, 4, 0},
        {{3, 6}, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        std::vector<GetFinalBoss::BossData> table;
        for (const int level : c.table) table.push_back(Boss(level, "boss"));
        EXPECT_EQ(GetFinalBoss::ChooseBoss(table, c.stored), c.chosen);
    }
}

class FinalSequence : public RunFixture {
protected:
    FinalSequence() {
        engine.random().SetSeed(3);
        poolOptions.enemies.push_back({test::MakeTestEnemy(0), 6});
        options.bosses = {Boss(1, "FirstBoss"), Boss(2, "SecondBoss")};
    }

    // The level built here is the only one, so it is played whatever is stored, and the stored
    // level decides only the boss. The default of 2 matches the second entry of the fixture's
    // table.
    void StartBossLevel(std::vector<StageData> stages, const int storedLevel = 2) {
        LevelData level = MakeLevel(1, std::move(stages), 3);
        level.hasBoss = true;
        options.levels = {level};
        Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, storedLevel));
        StartRun();
    }
    FinalManager& final() const { return *FinalManager::finalManager; }
    GameObject& group() const { return *final().finalObj; }
    GetFinalBoss& chooser() const { return *GetFinalBoss::getFinalBoss; }
};

TEST_F(FinalSequence, TheLastStageOfABossLevelBringsTheBossInAheadOfTheHero) {
    StartBossLevel({{2, "Stage 1", 3}});
    ASSERT_EQ(gm().enemies.size(), 3u);
    EXPECT_FALSE(final().bossHpBarImage->gameObject().activeSelf());
    EXPECT_FALSE(group().activeSelf());
    // Moving the hero after the load shows that the group takes the hero's position when it is
    // placed, not the one the scene began with.
    hero().transform().SetPosition({4.0f, 0.0f, -3.0f});

    // Kill erases the enemy from the live list, so index 0 is a different enemy each time. No
    // frame runs in between, so nothing is refilled and one of the three is left.
    Kill(*gm().enemies[0]);
    Kill(*gm().enemies[0]);
    EXPECT_TRUE(gm().isBossFight);
    EXPECT_FALSE(final().deathCountBar->gameObject().activeSelf());
    EXPECT_TRUE(final().bossHpBarImage->gameObject().activeSelf());
    EXPECT_FALSE(lm().hud->stageText->gameObject().activeSelf());
    Frame();
    Frame();
    ASSERT_TRUE(group().activeSelf());
    const Vector3 at = group().transform().position();
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, -3.0f + FinalManager::kAheadOfHero);

    // Stored level 2: the second boss, at the chooser's own origin.
    ASSERT_NE(chooser().boss, nullptr);
    EXPECT_EQ(chooser().boss->name, "SecondBoss");
    EXPECT_EQ(chooser().boss->transform().parent(), &chooser().transform());
    EXPECT_EQ(chooser().boss->transform().localPosition(), Vector3::zero());

    // Nothing more is spawned and further kills change nothing: the boss's death ends the run.
    RunFor(1.0f);
    // One is what the two kills left; a spawner still at work would have filled the list back to
    // the cap of three.
    EXPECT_EQ(gm().enemies.size(), 1u);
    Kill(*gm().enemies[0]);
    RunFor(1.0f);
    EXPECT_TRUE(gm().enemies.empty());
    EXPECT_FALSE(gm().isGameFinish);
}

TEST_F(FinalSequence, AQuotaMetDuringATeleportPlacesTheGroupWhereTheHeroLands) {
    StartBossLevel({{1, "Stage 1", 3}, {2, "Stage 2", 3}});
    Kill(*gm().enemies[0]);  // the first stage ends: the hero teleports a tile on
    ASSERT_TRUE(hero().isTeleport);
    // Kills are counted over the whole run, so this one meets the quota of 2 although no frame has
    // run since the first.
    Kill(*gm().enemies[0]);  // the second, during the teleport
    EXPECT_TRUE(gm().isBossFight);
    Frame();
    EXPECT_FALSE(group().activeSelf()) << "the group waits for the hero to land";

    ASSERT_TRUE(engine.RunUntil([this] { return !hero().isTeleport; }, 10.0f));
    Frame();
    ASSERT_TRUE(group().activeSelf());
    const Vector3 landed = hero().transform().position();
    const Vector3 at = group().transform().position();
    EXPECT_FLOAT_EQ(at.x, landed.x);
    EXPECT_FLOAT_EQ(at.z, landed.z + FinalManager::kAheadOfHero);
}

TEST_F(FinalSequence, AnEmptyBossTableWinsTheLevel) {
    options.bosses.clear();
    StartBossLevel({{1, "Stage 1", 3}});
    Kill(*gm().enemies[0]);
    RunFor(0.5f);
    EXPECT_TRUE(gm().isGameFinish);
}

TEST_F(FinalSequence, TheClearingTriggerSwitchesOffOnlyObjectsOfTheClearedLayer) {
    StartBossLevel({{1, "Stage 1", 3}});
    Scene& scene = world.scene();
    const Vector3 ahead = hero().transform().position() + Vector3{0.0f, 0.0f, FinalManager::kAheadOfHero};
    GameObject* rock = nullptr;
    GameObject* other = nullptr;
    {
        Scene::ConstructionScope scope(scene);
        rock = &scene.CreateGameObject("Rock");
        rock->layer = FinalTrigger::kClearedLayer;
        rock->AddComponent<SphereCollider>().isTrigger = true;
        other = &scene.CreateGameObject("Other");
        other->AddComponent<SphereCollider>();
        other->AddComponent<Rigidbody>().useGravity = false;
    }
    // Both stand three units to a side of the group's centre, so distance cannot explain why one
    // goes and the other stays.
    rock->transform().SetPosition(ahead + Vector3{3.0f, 0.0f, 0.0f});
    other->transform().SetPosition(ahead + Vector3{-3.0f, 0.0f, 0.0f});
    // The rock has to outlast a while with the group still inactive; otherwise its later
    // disappearance would not point to the group.
    RunFor(0.2f);
    EXPECT_TRUE(rock->activeSelf());

    Kill(*gm().enemies[0]);
    RunFor(0.2f);
    ASSERT_TRUE(group().activeSelf());
    EXPECT_FALSE(rock->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

}  // namespace
}  // namespace wb
