/*
 * Checks the shared game content and the way a run reports its boss. The first two tests read the
 * content tables directly: which boss each boss level picks, and how far the fighters stand out
 * from the enemy kinds in size and colour. The others load the game scene at a stored level and
 * read the "boss" part of the run's JSON line. There the order matters: the level is stored and
 * the RunTracker made before the scene loads, and two frames pass before the line is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>

#include "bosses/Boss2.h"
#include "bosses/FlameBoss.h"
#include "content/RunTracker.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "run/FinalManager.h"
#include "run/GetFinalBoss.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

const Content& RealContent() { return GameSceneFixture::SharedContent(); }

TEST(BossContent, EveryThirdLevelEndsInABossFightAndEveryBossKindIsMet) {
    const Content& content = RealContent();
    // ChooseBoss returns an index into the table it is given. This copy keeps the order of the
    // content's table, so the same index finds the kind there; the templates stay empty because
    // only the levels are filled in for the choice.
    std::vector<GetFinalBoss::BossData> table;
    for (const BossEntry& entry : content.bosses.table) table.push_back({entry.level, Template()});
    std::set<BossKind> met;
    int bossLevels = 0;
    for (const LevelData& level : content.levels) {
        if (!level.hasBoss) continue;
        ++bossLevels;
        met.insert(content.bosses.table[GetFinalBoss::ChooseBoss(table, level.level)].kind);
    }
    // The division is between integers, so 10 levels ask for at least 3 boss fights.
    EXPECT_GE(bossLevels, static_cast<int>(content.levels.size()) / 3) << "at least every third level";
    // Comparing whole sets fails both when a kind in kBossKinds is never chosen and when a chosen
    // kind is not listed there.
    EXPECT_EQ(met, (std::set<BossKind>(std::begin(kBossKinds), std::end(kBossKinds))));
}

// On a phone a boss must stand out from the crowd at a glance: far bigger than any enemy, in colours of
// its own.
TEST(BossContent, ABossIsFarBiggerThanAnyEnemyAndColouredApart) {
    const Content& content = RealContent();
    for (const BossFighterContent& fighter : content.bosses.fighters) {
        SCOPED_TRACE(BossKindName(fighter.kind));
        for (const EnemyKind& kind : content.enemyKinds) {
            EXPECT_GE(fighter.model.scale, 1.5f * kind.model.scale) << kind.name;
            EXPECT_GE(fighter.colliderRadius, 2.0f * kind.colliderRadius) << kind.name;
            const Color a = fighter.model.body;
            const Color b = kind.model.body;
            // The distance is the sum over the three channels: 0.06 apart in each gives 0.18 and
            // passes, while 0.04 in each gives 0.12 and fails.
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.15f) << kind.name;
        }
        for (const BossFighterContent& other : content.bosses.fighters)
            if (&other != &fighter) {
                EXPECT_FALSE(other.model.body == fighter.model.body) << "the twins apart";
            }
    }
}

// The game scene's final sequence brings in the table's boss of the stored level, with its level-scaled
// hit points on the boss bar, and the runner's line tells it until it falls.
TEST(BossContent, ABossLevelOfTheGameSceneEndsWithItsBossOnTheBarAndInTheLine) {
    struct Case {
        int level;
        const char* kind;
    };
    for (const Case c : {Case{3, "Boss2"}, Case{6, "FlameBoss"}}) {
        SCOPED_TRACE(c.kind);
        GameSceneFixture game;
        game.StoreLevel(c.level);
        RunTracker run(game.engine, false);
        game.Load();
        game.Frames(2);
        run.AfterFrame();
        ASSERT_TRUE(run.Line().contains("boss"));
        EXPECT_EQ(run.Line()["boss"]["kind"], c.kind) << "before the fight, the kind the table holds";
        // The key is there but null, which tells a boss not yet met from one with no hit points
        // left.
        EXPECT_TRUE(run.Line()["boss"]["hp"].is_null());

        FinalManager::finalManager->Final();
        game.Frames(3);
        const GameObject* boss = GetFinalBoss::getFinalBoss->boss;
        ASSERT_NE(boss, nullptr);
        BossFighter& fighter = *boss->GetComponent<BossFighter>();
        EXPECT_EQ(boss->name, c.kind);
        EXPECT_EQ(fighter.maxHp,
                  EnemyStats::RowForLevel(
                      RealContent().bosses.Find(c.level == 3 ? BossKind::Boss2 : BossKind::FlameBoss)->levels,
                      c.level)
                      ->hp);
        EXPECT_TRUE(FinalManager::finalManager->bossHpBarImage->gameObject().activeInHierarchy());
        nlohmann::ordered_json line = run.Line()["boss"];
        // Comparing the dumped text of ordered JSON pins the order of the keys as well as their
        // values.
        EXPECT_EQ(line.dump(),
                  nlohmann::ordered_json(
                      {{"kind", c.kind}, {"hp", fighter.maxHp}, {"maxHp", fighter.maxHp}, {"killed", false}})
                      .dump());

        fighter.GetDamage(fighter.maxHp * 0.25f);
        EXPECT_FLOAT_EQ(FinalManager::finalManager->bossHpBar->fillAmount, 0.75f);
        // A quarter is already gone, so this full-size hit overshoots zero; the line must still
        // report 0.0 and no negative number.
        fighter.GetDamage(fighter.maxHp);
        // The win comes some frames after the last hit. The limit of 400 frames turns a run that
        // never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 400 && !run.isOver(); ++frame) {
            game.Frame();
            run.AfterFrame();
        }
        EXPECT_EQ(run.Line()["result"], "won");
        EXPECT_EQ(run.Line()["boss"]["hp"], 0.0);
        EXPECT_EQ(run.Line()["boss"]["killed"], true);
    }
}

TEST(BossContent, TheLineTellsTheSplittingBallByItsPiecesLeft) {
    GameSceneFixture game;
    game.StoreLevel(9);
    RunTracker run(game.engine, false);
    game.Load();
    game.Frames(2);
    // The ball boss sets the counts once its fight is on; the line reads them wherever they stand.
    GetFinalBoss& chooser = *FinalManager::finalManager->finalObj->GetComponentInChildren<GetFinalBoss>(true);
    // The line tells one less than each count: 16 and 6 read as maxHp 15 and hp 5. A count of 1
    // therefore means nothing is left, and the boss is told as killed.
    chooser.ballMaxHpCount = 16.0f;
    chooser.ballHpCount = 6.0f;
    EXPECT_EQ(run.Line()["boss"].dump(), R"({"kind":"BallBoss","hp":5.0,"maxHp":15.0,"killed":false})");
    chooser.ballHpCount = 1.0f;
    EXPECT_EQ(run.Line()["boss"].dump(), R"({"kind":"BallBoss","hp":0.0,"maxHp":15.0,"killed":true})");
}

TEST(BossContent, ALevelWithoutABossHasNoBossInTheLine) {
    GameSceneFixture game;
    game.StoreLevel(2);
    RunTracker run(game.engine, false);
    game.Load();
    game.Frames(2);
    EXPECT_FALSE(run.Line().contains("boss"));
}

}  // namespace
}  // namespace wb
