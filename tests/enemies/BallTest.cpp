#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/EnemyTemplates.h"
#include "content/SkillPicker.h"
#include "content/SoundBank.h"
#include "enemies/BallAttack.h"
#include "enemies/BallController.h"
#include "enemies/BallDeath.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyScene.h"
#include "enemies/EnemyStats.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "run/FinalManager.h"
#include "run/GetFinalBoss.h"
#include "run/LevelManager.h"
#include "run/RunHud.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

using test::EnemyRig;

constexpr int kBallPool = 0;
constexpr Color kBossSkin{0.5f, 0.1f, 0.6f, 1.0f};

// A splitting ball as the content builds one: controller, statistics, a bump that does no harm (so a
// crowd of pieces never ends the run), the size component and the split, the model first.
Template BallTemplate(const bool boss = false) {
    test::EnemyNumbers numbers;
    numbers.hp = 10.0f;
    numbers.damage = 0.0f;
    numbers.attackRange = 1.0f;
    numbers.withReach = false;
    numbers.state = boss ? EnemyController::State::WAIT : EnemyController::State::FIGHT;
    return test::EnemyTemplate(numbers, [boss](EnemyRig& rig) {
        rig.root->AddComponent<BallAttack>();
        BallController& ball = rig.root->AddComponent<BallController>();
        ball.sphereCollider = rig.body;
        ball.enemyController = rig.controller;
        ball.isBoos = boss;
        ball.hasHpBar = boss;
        // The boss's skin is its own colour; every copy of the ordinary ball has its own material.
        rig.bodyRenderer->SetSharedMaterial(test::ModelMaterial(boss ? kBossSkin : test::kBodyColor));
        ball.skin = {rig.bodyRenderer, rig.hornRenderer};
        BallDeath& death = rig.root->AddComponent<BallDeath>();
        death.ballController = &ball;
        death.enemyController = rig.controller;
        rig.controller->poolIndex = kBallPool;
    });
}

BallController& BallOf(const EnemyController& enemy) {
    return *enemy.gameObject().GetComponent<BallController>();
}

bool Landed(const EnemyController& enemy) {
    return enemy.gameObject().activeInHierarchy() && !enemy.isImmortal && !enemy.isDead &&
           enemy.gameObject().layer == EnemyController::kLiveEnemyLayer;
}

// One kill as a bullet makes it: a hit of the ball's whole health.
void Kill(EnemyController& enemy) { enemy.GetDamage(enemy.enemyStats->hp, nullptr, nullptr); }

// The deaths it still takes to clear the balls in play: a ball of size n is 2^n - 1 of them.
float DeathsLeft(const std::vector<EnemyController*>& balls) {
    float deaths = 0.0f;
    for (const EnemyController* ball : balls)
        if (ball->gameObject().activeInHierarchy())
            deaths += BallController::HpCountFor(BallOf(*ball).ballCount) - 1.0f;
    return deaths;
}

// The cut-down game scene with a pool of balls; the boss table holds the ball boss.
class BallScene : public test::EnemyScene {
public:
    explicit BallScene(const int poolCount = 40, const bool mayGrow = true) {
        options.pool.enemies.push_back({BallTemplate(), poolCount});
        options.pool.mayGrow = mayGrow;
        options.managers.bosses = {{1, BallTemplate(true)}};
    }

    std::vector<EnemyController*> PooledBalls() const {
        std::vector<EnemyController*> balls;
        for (EnemyController* ball : pool->enemyList[kBallPool]) balls.push_back(ball);
        return balls;
    }
    std::vector<EnemyController*> LiveBalls() const { return test::ActiveOf(pool->enemyList[kBallPool]); }
    // The pooled balls and the boss, when there is one.
    std::vector<EnemyController*> AllBalls() const {
        std::vector<EnemyController*> balls = PooledBalls();
        if (GetFinalBoss::getFinalBoss && GetFinalBoss::getFinalBoss->boss)
            balls.push_back(GetFinalBoss::getFinalBoss->boss->GetComponent<EnemyController>());
        return balls;
    }
    std::vector<EnemyController*> LandedBalls() const {
        std::vector<EnemyController*> landed;
        for (EnemyController* ball : AllBalls())
            if (Landed(*ball)) landed.push_back(ball);
        return landed;
    }

    // A ball of `size` taken from the pool and put into play as the spawner does, already fighting.
    EnemyController& PlaceBall(const int size, const Vector3 at = {0.0f, 0.0f, 10.0f}) {
        EnemyController& ball = *pool->GetPooledEnemy(kBallPool);
        ball.transform().SetPosition(at);
        ball.gameObject().SetActive(true);
        BallOf(ball).ballCount = size;
        BallOf(ball).SetBallStats();
        ball.state = EnemyController::State::FIGHT;
        gm->enemies.push_back(&ball);
        return ball;
    }

    // The boss fight: the final group comes in and the boss is made under the chooser.
    EnemyController& StartBossFight() {
        finalManager->Final();
        Frames(3);
        return *GetFinalBoss::getFinalBoss->boss->GetComponent<EnemyController>();
    }
    GetFinalBoss& chooser() const { return *GetFinalBoss::getFinalBoss; }
    float fill() const { return finalManager->bossHpBar->fillAmount; }
};

TEST(Ball, EachSizeSetsTheModelTheColliderAndTheChaseSpeed) {
    BallScene s;
    s.Build();
    s.Frame();
    EnemyController& ball = s.PlaceBall(5);
    BallController& size = BallOf(ball);
    const float speeds[] = {8.0f, 6.0f, 4.0f, 2.0f, 2.0f};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("size " + std::to_string(n));
        size.ballCount = n;
        size.SetBallStats();
        const auto f = static_cast<float>(n);
        const Transform& model = ball.transform().GetChild(0);
        EXPECT_EQ(model.localScale(), Vector3::one() * f);
        EXPECT_EQ(model.localPosition(), Vector3(0.0f, 0.3f * f, 0.0f));
        EXPECT_FLOAT_EQ(size.sphereCollider->radius, 0.4f * f);
        EXPECT_EQ(size.sphereCollider->center, Vector3(0.0f, 0.3f * f, 0.0f));
        EXPECT_FLOAT_EQ(ball.enemyStats->moveSpeed, speeds[n - 1]);
    }
}

TEST(Ball, ASizeTwoBallSplitsIntoTwoSizeOneBallsAndASizeOneBallIsGone) {
    BallScene s;
    s.Build();
    s.Frame();
    EnemyController& two = s.PlaceBall(2);
    Kill(two);
    EXPECT_FALSE(two.gameObject().activeSelf()) << "put away at once, without a death animation";
    std::vector<EnemyController*> pieces = s.LiveBalls();
    ASSERT_EQ(pieces.size(), 2u);
    for (const EnemyController* piece : pieces) {
        EXPECT_EQ(BallOf(*piece).ballCount, 1);
        EXPECT_FLOAT_EQ(piece->enemyStats->moveSpeed, 8.0f);
        EXPECT_FLOAT_EQ(piece->enemyStats->hp, piece->enemyStats->startHp) << "size does not change health";
    }
    // The live list loses the dead ball and gains its pieces.
    EXPECT_EQ(s.gm->enemies, pieces);
    EXPECT_EQ(s.player->deadEnemyCount, 1);

    s.RunFor(1.2f);
    EnemyController& one = *pieces[0];
    Kill(one);
    EXPECT_FALSE(one.gameObject().activeSelf());
    EXPECT_EQ(s.LiveBalls().size(), 1u) << "a size-1 ball makes no pieces";
    EXPECT_EQ(s.gm->enemies.size(), 1u);
    EXPECT_EQ(s.player->deadEnemyCount, 2);
    // Back in the pool as a whole ball, waiting for its next spawn.
    EXPECT_EQ(BallOf(one).ballCount, 5);
    EXPECT_EQ(one.transform().GetChild(0).localScale(), Vector3::one() * 5.0f);
    EXPECT_FLOAT_EQ(BallOf(one).sphereCollider->radius, 2.0f);
    EXPECT_FLOAT_EQ(one.enemyStats->moveSpeed, 2.0f);
    EXPECT_EQ(one.state, EnemyController::State::WAIT);
    EXPECT_FALSE(one.isImmortal);
    EXPECT_FALSE(one.gameObject().GetComponent<BallDeath>()->isDead);
}

TEST(Ball, ABallThatSplitGoesBackToThePoolAtItsLoweredSizeInItsLastLook) {
    BallScene s;
    s.Build();
    s.Frame();
    EnemyController& three = s.PlaceBall(3);
    Kill(three);
    // Whoever takes it next gets it as it was left: the split itself always sets a piece's size.
    EXPECT_EQ(BallOf(three).ballCount, 2);
    EXPECT_EQ(three.transform().GetChild(0).localScale(), Vector3::one() * 3.0f);
    EXPECT_FLOAT_EQ(three.enemyStats->moveSpeed, 4.0f);
}

// Frame lengths a test plays at: steady 60 and 20 per second, and seeded jitter around 60.
struct Pace {
    const char* name;
    float frame;
    float jitter;
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

class BallHop : public ::testing::TestWithParam<Pace> {
protected:
    Random lengths{7};
    float NextFrame() {
        const Pace pace = GetParam();
        return pace.frame * (1.0f + lengths.Range(0.0f, pace.jitter));
    }
};

TEST_P(BallHop, APieceIsUntouchableInTheAirAndLandsThreeUnitsAsideInTheFight) {
    BallScene s;
    s.Build();
    s.Frame();
    const Vector3 diedAt{4.0f, 0.0f, 10.0f};
    EnemyController& ball = s.PlaceBall(4, diedAt);
    const double diedTime = s.now();
    Kill(ball);
    std::vector<EnemyController*> pieces = s.LiveBalls();
    ASSERT_EQ(pieces.size(), 2u);
    for (EnemyController* piece : pieces) {
        EXPECT_EQ(piece->transform().position(), diedAt + Vector3::up());
        EXPECT_EQ(piece->state, EnemyController::State::WAIT);
        EXPECT_EQ(piece->gameObject().layer, EnemyController::kDyingEnemyLayer);
    }

    float highest = 0.0f;
    const float maxFrame = GetParam().frame * (1.0f + GetParam().jitter);
    while (s.now() < diedTime + 1.0) {
        for (EnemyController* piece : pieces) {
            piece->GetDamage(1000.0f, nullptr, nullptr);
            // A level-up wave pushes every enemy it reaches: a piece in the air is not blown off course.
            piece->rb->AddForce({0.0f, 0.0f, 3000.0f});
            highest = std::max(highest, piece->transform().position().y);
        }
        s.engine.Step(NextFrame());
    }
    EXPECT_EQ(s.player->deadEnemyCount, 1) << "hits in the air are ignored";
    EXPECT_NEAR(highest, 5.0f, 0.3f);
    for (const EnemyController* piece : pieces) {
        EXPECT_TRUE(piece->isImmortal);
        EXPECT_EQ(piece->gameObject().layer, EnemyController::kDyingEnemyLayer);
    }

    // Landed 1.1 s after the death, within the frames the two waits of the hop can end late by.
    while (s.now() < diedTime + 1.1 + 2.0 * maxFrame && !(Landed(*pieces[0]) && Landed(*pieces[1])))
        s.engine.Step(NextFrame());
    EXPECT_GE(s.now(), diedTime + 1.1);
    const float sides[] = {3.0f, -3.0f};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        const EnemyController& piece = *pieces[k];
        EXPECT_TRUE(Landed(piece));
        EXPECT_EQ(piece.state, EnemyController::State::FIGHT);
        EXPECT_FALSE(piece.rb->isKinematic);
        const Vector3 at = piece.transform().position();
        EXPECT_FLOAT_EQ(at.x, diedAt.x + sides[k]);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        EXPECT_FLOAT_EQ(at.z, diedAt.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, BallHop,
                         ::testing::Values(Pace{"At60", 1.0f / 60.0f, 0.0f}, Pace{"At20", 1.0f / 20.0f, 0.0f},
                                           Pace{"Jittered", 1.0f / 60.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<Pace>& info) { return info.param.name; });

TEST(Ball, APiecePutAwayInMidHopComesBackHittableOnTheLiveLayer) {
    BallScene s;
    s.Build();
    s.Frame();
    Kill(s.PlaceBall(3));
    s.RunFor(0.3f);
    EnemyController& piece = *s.LiveBalls().front();
    ASSERT_TRUE(piece.isImmortal);
    // A stage change hides the live enemies in the middle of the hop.
    piece.gameObject().SetActive(false);
    EXPECT_FALSE(piece.isImmortal);
    EXPECT_EQ(piece.gameObject().layer, EnemyController::kLiveEnemyLayer);
    EXPECT_FALSE(piece.rb->isKinematic);
    piece.gameObject().SetActive(true);
    piece.Spawn();
    s.RunFor(1.1f);
    EXPECT_EQ(piece.state, EnemyController::State::FIGHT);
    EXPECT_EQ(BallOf(piece).ballCount, 2);
}

TEST(Ball, PiecesOfABallWithoutTheBarNeverTouchTheBarOrTheChooser) {
    BallScene s;
    s.Build();
    s.Frame();
    // Outside a boss fight there is no chooser at all: the pieces must not need one.
    ASSERT_EQ(GetFinalBoss::getFinalBoss, nullptr);
    Kill(s.PlaceBall(3));
    s.RunFor(1.2f);
    EXPECT_EQ(s.LiveBalls().size(), 2u);

    // In a boss fight an ordinary ball's deaths leave the boss's count and bar alone.
    EnemyController& boss = s.StartBossFight();
    ASSERT_EQ(s.chooser().ballHpCount, 32.0f);
    EnemyController& ordinary = s.PlaceBall(2, {-6.0f, 0.0f, 4.0f});
    s.finalManager->bossHpBar->fillAmount = 0.75f;
    Kill(ordinary);
    s.RunFor(1.2f);
    for (EnemyController* piece : s.LandedBalls())
        if (piece != &boss) Kill(*piece);
    EXPECT_EQ(s.chooser().ballHpCount, 32.0f);
    EXPECT_EQ(s.chooser().ballMaxHpCount, 32.0f);
    EXPECT_EQ(s.fill(), 0.75f);
    EXPECT_FALSE(s.gm->isGameFinish);
}

TEST(Ball, APieceTakesTheBarFromTheBallThatSplitNotFromAnEarlierUse) {
    BallScene s(4);
    s.Build();
    s.Frame();
    EnemyController& ball = s.PlaceBall(2);
    // Every other copy in the pool once served as a piece of a boss.
    Image& staleBar = *s.finalManager->bossHpBar;
    for (EnemyController* copy : s.PooledBalls()) {
        if (copy == &ball) continue;
        BallOf(*copy).hasHpBar = true;
        BallOf(*copy).hpBar = &staleBar;
    }
    // Out of a boss fight there is no chooser: a piece that took the stale flag would need one.
    Kill(ball);
    const std::vector<EnemyController*> pieces = s.LiveBalls();
    ASSERT_EQ(pieces.size(), 2u);
    for (const EnemyController* piece : pieces) {
        EXPECT_FALSE(BallOf(*piece).hasHpBar);
        EXPECT_EQ(BallOf(*piece).hpBar, nullptr);
    }
    s.RunFor(1.2f);
    for (EnemyController* piece : pieces) Kill(*piece);
    // A ball done for good leaves its bar behind, whatever takes it from the pool next.
    for (const EnemyController* copy : {&ball, pieces[0], pieces[1]}) {
        EXPECT_FALSE(BallOf(*copy).hasHpBar);
        EXPECT_EQ(BallOf(*copy).hpBar, nullptr);
    }
}

// The pieces of the boss look like it, not like the ordinary balls of the same pool, and a piece put away
// looks like an ordinary ball again.
TEST(BallBoss, ItsPiecesWearItsSkinAndAPiecePutAwayItsOwn) {
    BallScene s;
    s.Build();
    s.Frame();
    EnemyController& ordinary = s.PlaceBall(3, {6.0f, 0.0f, 0.0f});
    const std::shared_ptr<Material> ordinarySkin = BallOf(ordinary).skin.front()->sharedMaterial();
    EnemyController& boss = s.StartBossFight();
    const std::shared_ptr<Material> bossSkin = BallOf(boss).skin.front()->sharedMaterial();
    ASSERT_NE(bossSkin, ordinarySkin);
    s.RunFor(1.1f);

    Kill(ordinary);
    Kill(boss);
    std::vector<EnemyController*> bossPieces;
    for (EnemyController* piece : s.LiveBalls()) {
        const BallController& ball = BallOf(*piece);
        for (const Renderer* part : ball.skin)
            EXPECT_EQ(part->sharedMaterial() == bossSkin, ball.hasHpBar) << "a piece looks like its ball";
        if (ball.hasHpBar) bossPieces.push_back(piece);
    }
    ASSERT_EQ(bossPieces.size(), 2u);
    EXPECT_EQ(s.LiveBalls().size(), 4u);

    s.RunFor(1.2f);
    Kill(*bossPieces[0]);
    ASSERT_FALSE(bossPieces[0]->gameObject().activeInHierarchy());
    for (const Renderer* part : BallOf(*bossPieces[0]).skin) EXPECT_NE(part->sharedMaterial(), bossSkin);
}

// Kills landed balls one at a time until none is left, checking after every death that the count is one
// more than the deaths still to come and that the bar shows it; returns the kills it took.
int BeatPieceByPiece(BallScene& s, const std::function<void(int kills)>& afterEachKill = {}) {
    int kills = 0;
    for (int round = 0; round < 10 && !s.gm->isGameFinish; ++round) {
        for (EnemyController* ball : s.LandedBalls()) {
            EXPECT_FALSE(s.gm->isGameFinish) << "won with a ball still in play";
            Kill(*ball);
            ++kills;
            EXPECT_FLOAT_EQ(s.chooser().ballHpCount, DeathsLeft(s.AllBalls()) + 1.0f) << "kill " << kills;
            EXPECT_FLOAT_EQ(s.fill(), s.chooser().ballHpCount / s.chooser().ballMaxHpCount)
                << "kill " << kills;
            if (afterEachKill) afterEachKill(kills);
        }
        s.RunFor(1.2f);
    }
    return kills;
}

// A physics step can reach the boss between its making, in the chooser's Start, and its own Start: a hit
// that kills it there is its first death on the bar, not a win over a boss that had no count yet.
TEST(BallBoss, AKillBeforeItsFirstFrameIsTheFirstDeathOnTheBar) {
    BallScene s;
    s.Build();
    s.Frame();
    s.finalManager->Final();
    GameObject& made = s.chooser().bosses.front().boss.Instantiate(s.scene(), &s.chooser().transform());
    EnemyController& boss = *made.GetComponent<EnemyController>();
    boss.isImmortal = false;
    Kill(boss);
    EXPECT_FALSE(s.gm->isGameFinish);
    EXPECT_EQ(s.chooser().ballHpCount, 31.0f);
    EXPECT_FLOAT_EQ(s.fill(), 31.0f / 32.0f);
}

TEST(BallBoss, RisesUnderTheChooserWithTheBarFullAndFightsOnceItHasRisen) {
    BallScene s;
    s.Build();
    s.Frame();
    EnemyController& boss = s.StartBossFight();
    EXPECT_EQ(boss.transform().parent(), &s.chooser().transform());
    EXPECT_EQ(s.chooser().ballHpCount, 32.0f);
    EXPECT_EQ(s.chooser().ballMaxHpCount, 32.0f);
    EXPECT_EQ(s.fill(), 1.0f);
    EXPECT_EQ(BallOf(boss).hpBar, s.finalManager->bossHpBar);
    EXPECT_LT(boss.transform().position().y, 0.0f) << "it rises out of the ground";
    EXPECT_EQ(boss.state, EnemyController::State::WAIT);
    s.RunFor(1.1f);
    EXPECT_EQ(boss.state, EnemyController::State::FIGHT);
    EXPECT_FLOAT_EQ(boss.transform().position().y, 0.0f);
    EXPECT_TRUE(s.gm->enemies.empty()) << "the boss was never spawned into the live list";
}

TEST(BallBoss, EachOfTheThirtyOneDeathsCountsDownTheBarAndTheLastWins) {
    BallScene s;
    s.Build();
    s.Frame();
    s.StartBossFight();
    s.RunFor(1.1f);
    const int kills = BeatPieceByPiece(s, [&s](const int k) {
        EXPECT_FLOAT_EQ(s.fill(), static_cast<float>(32 - k) / 32.0f) << "kill " << k;
        EXPECT_EQ(s.gm->isGameFinish, k == 31) << "kill " << k;
        for (const EnemyController* piece : s.LiveBalls())
            EXPECT_EQ(BallOf(*piece).hpBar, s.finalManager->bossHpBar);
    });
    EXPECT_EQ(kills, 31);
    EXPECT_TRUE(s.gm->isGameFinish);
    EXPECT_TRUE(s.LiveBalls().empty());
    EXPECT_TRUE(s.gm->enemies.empty());
}

TEST(BallBoss, APieceThePoolCannotGiveTakesItsShareOffSoTheBossCanStillBeBeaten) {
    struct Case {
        int copies;
        int kills;
    };
    // With two copies the first size-4 piece finds the pool spent and takes 14 deaths off; from then on
    // each split finds one copy free (the ball that died last) and takes off the other piece's share.
    // Seventeen copies hold every piece of the boss at once.
    for (const Case c : {Case{2, 6}, Case{3, 9}, Case{17, 31}}) {
        SCOPED_TRACE(std::to_string(c.copies) + " copies");
        BallScene s(c.copies, false);
        s.Build();
        s.Frame();
        s.StartBossFight();
        s.RunFor(1.1f);
        EXPECT_EQ(BeatPieceByPiece(s), c.kills);
        EXPECT_TRUE(s.gm->isGameFinish);
        EXPECT_FLOAT_EQ(s.chooser().ballHpCount, 1.0f);
        EXPECT_EQ(s.pool->enemyList[kBallPool].size(), static_cast<size_t>(c.copies))
            << "the pool did not grow";
    }
}

// --- the real game scene ---------------------------------------------------------------------------------

// Circles as the headless runner's orbit input does, taking the first skill on every menu.
void PlayOneFrame(test::GameSceneFixture& game, Random& picks) {
    const float angle = static_cast<float>(game.engine.time().time) * 6.2831853f / 10.0f;
    game.engine.input().SetAxis({std::cos(angle), std::sin(angle)});
    game.Frame();
    PickSkill(SkillPick::First, picks);
}

// The live list holds every enemy in play once, and nothing put away (but for the stage change, which
// hides the live enemies for a while).
void ExpectLiveListRight(const test::GameSceneFixture& game) {
    if (game.levels().isNextStage) return;
    const std::vector<EnemyController*>& live = game.gm().enemies;
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_TRUE(live[i]->gameObject().activeInHierarchy());
        for (size_t j = i + 1; j < live.size(); ++j) EXPECT_NE(live[i], live[j]);
    }
}

TEST(BallGameScene, TheBallBossIsBeatenPieceByPieceByTheHerosOwnFireAndWinsTheRun) {
    test::GameSceneFixture game(5);
    const Content& content = test::GameSceneFixture::SharedContent();
    game.StoreLevel(2);
    game.Load();
    game.Frame();
    // Level 2, which has ordinary balls, as a boss level with the ball boss as its boss.
    GetFinalBoss& chooser = *game.scene().FindObjectOfType<GetFinalBoss>(true);
    chooser.bosses = {
        {1, EnemyTemplates::MakeBallBoss(content.ballBoss, SoundBank::For(content.hero.hitSounds))}};
    game.levels().hasBoss = true;

    Random picks;
    const Image& bar = *FinalManager::finalManager->bossHpBar;
    std::vector<float> fills;
    bool sawBalls = false;
    const bool ended = game.engine.RunUntil(
        [&] {
            PlayOneFrame(game, picks);
            ExpectLiveListRight(game);
            for (const EnemyController* enemy : game.gm().enemies)
                sawBalls = sawBalls || enemy->gameObject().GetComponent<BallController>() != nullptr;
            if (game.gm().isBossFight && chooser.boss && (fills.empty() || fills.back() != bar.fillAmount))
                fills.push_back(bar.fillAmount);
            return game.gm().hud->winPanel->activeSelf() || game.gm().hud->losePanel->activeSelf();
        },
        900.0f);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(sawBalls) << "level 2 has its ordinary balls";
    // The pool of the boss's pieces holds all of them at once: 16 live ones and, for a moment, the ball
    // that split into the last two.
    EXPECT_GE(content.pools.enemies[static_cast<size_t>(content.ballBoss.poolIndex)].count, 17);
    ASSERT_NE(chooser.boss, nullptr);
    EXPECT_EQ(chooser.boss->name, "BallBoss");
    EXPECT_TRUE(game.gm().hud->winPanel->activeSelf());
    // The bar counted the 31 deaths down in thirty-seconds, from full to its last one (two pieces dying
    // in one frame take two steps at once).
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills.front(), 1.0f);
    EXPECT_FLOAT_EQ(fills.back(), 1.0f / 32.0f);
    for (size_t k = 1; k < fills.size(); ++k) {
        EXPECT_LT(fills[k], fills[k - 1]) << k;
        EXPECT_FLOAT_EQ(fills[k] * 32.0f, std::round(fills[k] * 32.0f)) << k;
    }
    EXPECT_EQ(chooser.ballHpCount, 1.0f);
    EXPECT_EQ(chooser.ballMaxHpCount, 32.0f);
}

}  // namespace
}  // namespace wb
