/*
 * Plays the developer keys in the real game scene and checks what they do to the hero, the enemies
 * and the run. The fixture loads the scene and lets the fight begin; a test then usually clears
 * space with HoldTheCrowd, places its own enemies with Extra, presses a key and runs the engine
 * until the effect has ended. Expected numbers come mostly from the developer-tool content, so
 * they follow when it is tuned. Times are measured on the engine's game clock, which stands still
 * while the skill menu is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/SkillPicker.h"
#include "devtools/SkillSpecialBullet.h"
#include "devtools/SkillStun.h"
#include "devtools/SpecialBulletSpawner.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerAttack.h"
#include "player/PlayerStats.h"
#include "skills/RotDefenceObj.h"
#include "skills/SkillManager.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

using State = EnemyController::State;

// The real game scene with its developer keys, pressed as a keyboard would, one frame per press.
struct DevKeys : ::testing::Test {
    test::GameSceneFixture game;
    const DevToolsContent& tools = test::GameSceneFixture::SharedContent().devtools;

    DevKeys() {
        game.Load();
        // Long enough for the first enemies to have risen and started to fight.
        game.Frames(180);
    }

    // The key is down for exactly one frame. The release comes after that frame, so the next one
    // sees the key up and a second Press counts as a new press.
    void Press(const Key key) {
        game.engine.input().PressKey(key);
        game.Frame();
        game.engine.input().ReleaseKey(key);
    }

    Vector3 hero() const { return game.hero().transform().position(); }

    // The hero stops firing and every listed enemy stands still far away, so a test places its own.
    std::vector<EnemyController*> HoldTheCrowd() {
        game.hero().playerAttack->dontAttack = true;
        // A copy, so the caller's list stays the same when the run's own list changes later.
        std::vector<EnemyController*> listed = game.gm().enemies;
        for (size_t i = 0; i < listed.size(); ++i) {
            listed[i]->state = State::WAIT;
            // The first stands 45 units off on both axes, about 64 from the hero, and the others
            // follow 2 units apart so that they do not stand in one spot.
            listed[i]->transform().SetPosition(hero() +
                                               Vector3{45.0f + 2.0f * static_cast<float>(i), 0.0f, 45.0f});
        }
        // The positions were set directly on the transforms, so physics has to take them over
        // before a key looks for enemies nearby.
        game.scene().physics().SyncTransforms();
        return listed;
    }

    // One more enemy out of the pool, standing at `offset` from the hero; the run does not list it.
    EnemyController& Extra(const Vector3 offset, const State state = State::WAIT) {
        // The enemy still belongs to the pool; it is switched on first and then given its state
        // and place.
        EnemyController* enemy = ObjectPool::SharedInstance->GetPooledEnemy(0);
        enemy->gameObject().SetActive(true);
        Place(*enemy, offset, state);
        return *enemy;
    }

    // The offset counts from where the hero stands at the time of the call, so enemies placed
    // before the hero moves keep their old spots.
    void Place(EnemyController& enemy, const Vector3 offset, const State state = State::WAIT) {
        enemy.state = state;
        enemy.transform().SetPosition(hero() + offset);
        game.scene().physics().SyncTransforms();
    }

    // Null before the first E press. A finished chain is switched off but its object remains, so
    // tests go on reading its results through this pointer.
    SkillSpecialBullet* Chain() const { return game.scene().FindObjectOfType<SkillSpecialBullet>(); }

    // Frames until the chain lightning is done (it switches itself off), at most `seconds`.
    bool RunChain(SkillSpecialBullet& chain, const float seconds = 5.0f) {
        return game.engine.RunUntil([&chain] { return !chain.gameObject().activeSelf(); }, seconds);
    }
};

TEST_F(DevKeys, TheSpawnerListensOnlyWhenTheContentTurnsTheKeysOn) {
    EXPECT_TRUE(tools.developerKeys);
    EXPECT_NE(game.scene().FindObjectOfType<SpecialBulletSpawner>(), nullptr);
}

TEST_F(DevKeys, CFreezesTheEnemiesWithinReachUntilTheFreezeEnds) {
    HoldTheCrowd();
    // On two sides of the hero, so the one that walks on never pushes the frozen one.
    EnemyController& near = Extra({tools.freeze.radius - 1.0f, 0.0f, 0.0f}, State::FIGHT);
    // The near enemy stands 1 unit inside the radius and this one 1.5 outside, which leaves room
    // for the step a fighting enemy may take in the frame of the key press.
    EnemyController& far = Extra({0.0f, 0.0f, -(tools.freeze.radius + 1.5f)}, State::FIGHT);
    ASSERT_NE(near.anim, nullptr);

    Press(Key::C);
    EXPECT_EQ(near.state, State::WAIT);
    EXPECT_FALSE(near.anim->enabled());
    EXPECT_EQ(far.state, State::FIGHT);
    EXPECT_TRUE(far.anim->enabled());
    const SkillStun* stun = game.scene().FindObjectOfType<SkillStun>();
    ASSERT_NE(stun, nullptr);
    // Exactly one entry: neither the far enemy nor the held crowd may be caught.
    EXPECT_EQ(stun->enemies, std::vector<EnemyController*>{&near});

    const Vector3 frozenAt = near.transform().position();
    // Stops about 0.1 s before the freeze ends, and the 0.2 s run below goes about 0.1 s past it,
    // so a freeze that is clearly too short or too long fails.
    game.engine.RunFor(tools.freeze.freezeTime - 0.1f);
    EXPECT_EQ(near.state, State::WAIT);
    EXPECT_LT(Vector3::FlatDistance(near.transform().position(), frozenAt), 0.01f);
    game.engine.RunFor(0.2f);
    EXPECT_EQ(near.state, State::FIGHT);
    EXPECT_TRUE(near.anim->enabled());
}

TEST_F(DevKeys, FBringsInItsWave) {
    const auto fromPool = [this](const int pool) {
        return std::count_if(game.gm().enemies.begin(), game.gm().enemies.end(),
                             [pool](const EnemyController* e) { return e->poolIndex == pool; });
    };
    const size_t before = game.gm().enemies.size();
    // Counted before the key press, since enemies of this pool may already be in the run.
    const auto mainBefore = fromPool(tools.wave.mainPool);
    Press(Key::F);
    EXPECT_EQ(game.gm().enemies.size(),
              before + static_cast<size_t>(tools.wave.mainCount + tools.wave.randomCount));
    // At least, not exactly: the random part of the wave may draw from the main pool too.
    EXPECT_GE(fromPool(tools.wave.mainPool), mainBefore + tools.wave.mainCount);
    // New enemies are appended, so the wave is everything from the old size on.
    for (size_t i = before; i < game.gm().enemies.size(); ++i) {
        const EnemyController& enemy = *game.gm().enemies[i];
        EXPECT_TRUE(enemy.gameObject().activeSelf());
        // Random enemies come from pools 0 to randomPools - 1, but the main pool may lie beyond
        // them. With randomPools 5 and mainPool 7 the limit is max(5, 8) = 8, which lets pool 7
        // through.
        EXPECT_LT(enemy.poolIndex, std::max(tools.wave.randomPools, tools.wave.mainPool + 1));
        // On the circle, give or take one frame of chase: an enemy may move in the frame it is placed.
        EXPECT_NEAR(Vector3::FlatDistance(enemy.transform().position(), hero()), tools.wave.radius,
                    0.05f + enemy.enemyStats->moveSpeed * Engine::kDefaultFrameTime);
    }
}

TEST_F(DevKeys, QWinsTheLevelWithoutTheSkillMenu) {
    // Read before the press, so the 1.5 s below include the key's own frame; the tolerance of 0.05
    // s covers that.
    const double pressedAt = game.engine.time().time;
    Press(Key::Q);
    EXPECT_TRUE(game.levels().dontSpawn);
    EXPECT_TRUE(SkillManager::skillManager->dontOpenBar);
    EXPECT_TRUE(game.hero().isJump);
    ASSERT_TRUE(game.engine.RunUntil([this] { return game.gm().isGameFinish; }, 3.0f));
    EXPECT_NEAR(game.engine.time().time - pressedAt, 1.5, 0.05);
    // Plays on after the win, so a menu that opened late would be noticed.
    game.Frames(120);
    EXPECT_FALSE(SkillManager::skillManager->IsMenuOpen());
}

TEST_F(DevKeys, FourClearsTheEnemiesLetsTheMenuOpenAndEmptiesTheList) {
    // No kill of the hero's reorders the list while the key's routine walks it.
    game.hero().playerAttack->dontAttack = true;
    // The bullets already flying land or expire first.
    game.engine.RunFor(3.0f);
    // Taken after the wait, so kills by bullets still in flight are not put down to the key.
    const int killsBefore = game.hero().deadEnemyCount;
    const double pressedAt = game.engine.time().time;
    Press(Key::Alpha4);
    game.engine.RunFor(1.05f);
    // Copied now because the run's list is emptied later, while the checks below still need its
    // order.
    const std::vector<EnemyController*> listed = game.gm().enemies;
    // Two are needed to cover both the even and the odd places checked below.
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(game.hero().deadEnemyCount, killsBefore + static_cast<int>(listed.size()));
    // Enemies at even places must be marked dead and those at odd places switched off. All of them
    // count as kills: with four listed, the hero's count rises by 4.
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_TRUE(i % 2 == 0 ? listed[i]->isDead : !listed[i]->gameObject().activeSelf()) << i;

    // The level-up goes on to its menu; game time stops there, and the list empties 2.5 s after the key.
    bool menuOpened = false;
    // The condition also acts: it picks a skill whenever the menu is open. Without that the game
    // clock would stay stopped and the list would not empty.
    const bool emptied = game.engine.RunUntil(
        [&] {
            if (SkillManager::skillManager->IsMenuOpen()) {
                menuOpened = true;
                PickSkill(SkillPick::First, game.engine.random());
            }
            return game.gm().enemies.empty();
        },
        10.0f);
    ASSERT_TRUE(emptied);
    EXPECT_TRUE(menuOpened);
    // Game time leaves out the stay in the menu, so the 2.5 s hold however long the choice takes.
    EXPECT_NEAR(game.engine.time().time - pressedAt, 2.5, 0.05);
    EXPECT_FALSE(game.levels().dontSpawn);
}

TEST_F(DevKeys, ChainHitsTheNearestThenOthersNearItAndStrikesThemTogether) {
    HoldTheCrowd();
    // The first spot is nearest to the hero at 4 units; the next two are about 8.1 away, the last
    // two 10 and about 11.4. More enemies than hops, so some must be left unhurt.
    const Vector3 spots[] = {{0, 0, 4}, {4, 0, 7}, {-4, 0, 7}, {0, 0, 10}, {3, 0, 11}};
    std::vector<EnemyController*> crowd;
    std::vector<float> hpBefore;
    for (const Vector3 spot : spots) {
        crowd.push_back(&Extra(spot));
        hpBefore.push_back(crowd.back()->enemyStats->hp);
    }
    Press(Key::E);
    SkillSpecialBullet* chain = Chain();
    ASSERT_NE(chain, nullptr);
    // Set after the key press, because the chain is not there to be found before it. A damage of 1
    // makes a single strike easy to read from the hit points.
    chain->maxCounter = 3;
    chain->damage = 1.0f;
    ASSERT_EQ(chain->target, &crowd[0]->gameObject());

    // Nothing is struck before the last hop.
    ASSERT_TRUE(game.engine.RunUntil([chain] { return chain->counter == 3; }, 5.0f));
    // The third hop has been counted, yet all five still have their full hit points: the damage
    // waits for the strike at the end.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(crowd[static_cast<size_t>(i)]->enemyStats->hp, hpBefore[static_cast<size_t>(i)]);
    ASSERT_TRUE(RunChain(*chain));

    ASSERT_EQ(chain->enemies.size(), 3u);
    EXPECT_EQ(chain->enemies[0], &crowd[0]->gameObject());
    // Works on a sorted copy, since unique finds equal neighbours only; the chain's own order
    // stays as it was.
    std::vector<GameObject*> distinct = chain->enemies;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // Three of the five must have lost exactly 1 and the other two nothing. A loss of 2 would mean
    // that an enemy was struck twice.
    for (int i = 0; i < 5; ++i) {
        const EnemyController& enemy = *crowd[static_cast<size_t>(i)];
        const bool hit = std::find(chain->enemies.begin(), chain->enemies.end(), &enemy.gameObject()) !=
                         chain->enemies.end();
        EXPECT_FLOAT_EQ(enemy.enemyStats->hp, hpBefore[static_cast<size_t>(i)] - (hit ? 1.0f : 0.0f)) << i;
    }
}

TEST_F(DevKeys, ChainCountsATargetAlreadyInsideItsVolume) {
    HoldTheCrowd();
    // The second is farther from the hero but wide: the chain is already inside it when it hits the first.
    std::vector<EnemyController*> crowd{&Extra({0, 0, 5}), &Extra({1.5f, 0, 5.2f})};
    SphereCollider& wide = *crowd[1]->gameObject().GetComponent<SphereCollider>();
    // The second enemy stands about 5.4 units from the hero against 5 for the first, so the first
    // is still chosen first although this volume reaches closer.
    wide.radius *= 4.0f;
    // A volume only, so it does not shove the first one aside.
    wide.isTrigger = true;
    Press(Key::E);
    SkillSpecialBullet* chain = Chain();
    chain->maxCounter = 2;
    ASSERT_TRUE(RunChain(*chain));
    // The order matters too: the nearer enemy first, then the one whose volume the chain was
    // already in.
    EXPECT_EQ(chain->enemies, (std::vector<GameObject*>{&crowd[0]->gameObject(), &crowd[1]->gameObject()}));
}

TEST_F(DevKeys, ChainLooksAgainWhenItsTargetDies) {
    HoldTheCrowd();
    // The distances are 12 and about 14.9, so the first is the target and there is time to remove
    // it before the chain arrives.
    std::vector<EnemyController*> crowd{&Extra({0, 0, 12}), &Extra({5, 0, 14})};
    Press(Key::E);
    SkillSpecialBullet* chain = Chain();
    // With room for one hit, the list shows plainly that the lost target was not counted and the
    // other one was.
    chain->maxCounter = 1;
    ASSERT_EQ(chain->target, &crowd[0]->gameObject());
    crowd[0]->gameObject().SetActive(false);
    ASSERT_TRUE(RunChain(*chain));
    EXPECT_EQ(chain->enemies, std::vector<GameObject*>{&crowd[1]->gameObject()});
}

TEST_F(DevKeys, ChainWithNothingInReachEndsWithoutDamage) {
    HoldTheCrowd();
    Press(Key::E);
    SkillSpecialBullet* chain = Chain();
    ASSERT_EQ(chain->target, nullptr);
    // Even without a target the chain must switch itself off, here within 0.05 s after its strike
    // delay.
    game.engine.RunFor(SkillSpecialBullet::kStrikeDelay + 0.05f);
    EXPECT_FALSE(chain->gameObject().activeSelf());
    EXPECT_TRUE(chain->enemies.empty());
}

TEST_F(DevKeys, NumberKeysBringTheRingStrengthenTheHeroAndBringThePets) {
    PlayerStats& stats = *game.hero().playerStats;
    const int bullets = stats.bulletCount;
    const float delay = stats.attackDelay;
    const SkillRotDefender* ring = game.scene().FindObjectOfType<SkillRotDefender>();
    const SkillPet* pets = game.scene().FindObjectOfType<SkillPet>();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(pets, nullptr);

    Press(Key::Alpha1);
    ASSERT_NE(ring->defenceObj, nullptr);
    const float balls = ring->defenceObj->bulletCount;
    // A second press must leave the ring as it is, not add balls to it.
    Press(Key::Alpha1);
    EXPECT_EQ(ring->defenceObj->bulletCount, balls);

    Press(Key::Alpha2);
    EXPECT_EQ(stats.bulletCount, bullets + tools.strength.extraBullets);
    // The cut is clamped to the content's limits. With a delay of 1.0, a cut of 0.3 and a minimum
    // of 0.5, one press gives 0.7 and the next 0.5, not 0.4.
    EXPECT_FLOAT_EQ(stats.attackDelay,
                    std::clamp(delay - tools.strength.attackDelayCut, tools.strength.minAttackDelay,
                               tools.strength.maxAttackDelay));
    // Further presses must come to rest at the minimum delay and not go below it.
    for (int i = 0; i < 5; ++i) Press(Key::Alpha2);
    EXPECT_FLOAT_EQ(stats.attackDelay, tools.strength.minAttackDelay);

    Press(Key::Alpha3);
    // One more frame after the key's own before the followers are counted.
    game.Frame();
    // A single press brings the full number of pets, and the second press below must not add more.
    EXPECT_EQ(pets->level, SkillPet::kMaxPets);
    EXPECT_EQ(game.hero().followerCount, SkillPet::kMaxPets);
    Press(Key::Alpha3);
    game.Frame();
    EXPECT_EQ(game.hero().followerCount, SkillPet::kMaxPets);
}

}  // namespace
}  // namespace wb
