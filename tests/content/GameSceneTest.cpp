/*
 * Loads the full game scene through GameSceneFixture and checks it from its parts up to whole
 * runs. The first tests compare objects, references, creation order and pools with the shared
 * content the scene is built from. Later ones press buttons, then play levels by feeding the stick
 * and stepping the engine until a panel opens or a set number of frames has passed. Each test
 * loads its own game, and the pools and the hero are partly reached through static instances, so a
 * fixture must be loaded before they are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameScenes.h"
#include "content/SkillPicker.h"
#include "enemies/BallController.h"
#include "enemies/BallDeath.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDeath.h"
#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "enemies/Minion2Death.h"
#include "enemies/MinionDevilDeath.h"
#include "pickups/BuffObject.h"
#include "pickups/BuffTrigger.h"
#include "pickups/HealthBuff.h"
#include "platform/analytics/AnalyticsReport.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "projectiles/BounceBullet.h"
#include "projectiles/Bullet.h"
#include "projectiles/Molotov.h"
#include "run/PlayerRecord.h"
#include "run/RunHud.h"
#include "skills/SkillManager.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// Hidden panels are not found by Scene::Find, which sees only active objects.
GameObject* FindAnywhere(const Transform& root, const std::string_view name) {
    // Looks at the object itself first, then goes down each child in turn, and stops at the first
    // match. If a name occurs twice, the one met first in that order is returned.
    if (root.gameObject().name == name) return &root.gameObject();
    for (Transform* child : root.Children())
        if (GameObject* found = FindAnywhere(*child, name)) return found;
    return nullptr;
}

GameObject* FindAnywhere(const Scene& scene, const std::string_view name) {
    // Roots are searched in the scene's order, each to its full depth before the next. A null
    // result means that no root holds the name.
    for (GameObject* root : scene.RootObjects())
        if (GameObject* found = FindAnywhere(root->transform(), name)) return found;
    return nullptr;
}

Button& ButtonNamed(const Scene& scene, const std::string_view name) {
    // Uses EXPECT because ASSERT returns from the function without a value, which one that returns
    // a reference cannot do. The name is printed before the dereference, so the object must exist
    // and carry a Button.
    GameObject* object = FindAnywhere(scene, name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<Button>();
}

// A steady circle of the stick, as the headless runner's orbit input.
void SteerInCircle(GameSceneFixture& game) {
    // One turn takes ten seconds of game time: at 2.5 seconds the angle is a quarter turn and the
    // stick points along (0, 1). Reading the game's clock, not the machine's, keeps the steering
    // the same from run to run.
    const float angle = static_cast<float>(game.engine.time().time) * 6.2831853f / 10.0f;
    game.engine.input().SetAxis({std::cos(angle), std::sin(angle)});
}

TEST(ContentGameScene, EveryNamedObjectIsPresent) {
    GameSceneFixture game;
    game.Load();
    // EXPECT carries on after a failure, so one run lists all the names that are absent.
    for (const char* name : {"EventSystem",
                             "Managers",
                             "Player",
                             "Body",
                             "Wing",
                             "HealParticle",
                             "hpCanvas",
                             "hpSlider",
                             "PortalParticle",
                             "TpParticle",
                             "SmokeParticle",
                             "ObjectPool",
                             "Main Camera",
                             "Canvas",
                             "InGamePanel",
                             "Joystick",
                             "QuotaBar",
                             "EnemyCounterText",
                             "StageText",
                             "NextStageText",
                             "CoinText",
                             "ExpBar",
                             "LevelText",
                             "SettingsButton",
                             "KilledBossText",
                             "WinPanel",
                             "KillCountText",
                             "MoneyCountText",
                             "WinRestartButton",
                             "WinHomeButton",
                             "LosePanel",
                             "LoseRestartButton",
                             "LoseHomeButton",
                             "SettingsPanel",
                             "SoundButton",
                             "SoundOn",
                             "SoundOff",
                             "CloseButton",
                             "TeleportBG"})
        EXPECT_NE(FindAnywhere(game.scene(), name), nullptr) << name;

    // Hidden until the run needs them.
    for (const char* name : {"NextStageText", "KilledBossText", "WinPanel", "LosePanel", "SettingsPanel",
                             "TeleportBG", "PortalParticle", "TpParticle", "SmokeParticle"})
        EXPECT_FALSE(FindAnywhere(game.scene(), name)->activeSelf()) << name;
    // The text is already in place while its object is still hidden.
    EXPECT_EQ(FindAnywhere(game.scene(), "NextStageText")->GetComponent<Text>()->text, "NEXT STAGE");
}

TEST(ContentGameScene, ManagersAndHeroAreWiredToTheirObjects) {
    GameSceneFixture game;
    game.Load();
    const Scene& scene = game.scene();
    const GameManager& gm = game.gm();
    // Stops here if the hud is null, since nearly everything after this reads through it.
    ASSERT_NE(gm.hud, nullptr);
    const RunHud& hud = *gm.hud;
    EXPECT_EQ(hud.winPanel, FindAnywhere(scene, "WinPanel"));
    EXPECT_EQ(hud.losePanel, FindAnywhere(scene, "LosePanel"));
    EXPECT_EQ(hud.inGamePanel, FindAnywhere(scene, "InGamePanel"));
    EXPECT_EQ(hud.settingsPanel, FindAnywhere(scene, "SettingsPanel"));
    EXPECT_EQ(hud.killedBossText, FindAnywhere(scene, "KilledBossText"));
    EXPECT_EQ(hud.soundOn, FindAnywhere(scene, "SoundOn"));
    EXPECT_EQ(hud.soundOff, FindAnywhere(scene, "SoundOff"));
    // Fields that hold a component are compared through the object that carries it; the panels
    // above are held as objects.
    EXPECT_EQ(&hud.killCountText->gameObject(), FindAnywhere(scene, "KillCountText"));
    EXPECT_EQ(&hud.moneyCountText->gameObject(), FindAnywhere(scene, "MoneyCountText"));
    EXPECT_NE(gm.sound, nullptr);
    EXPECT_NE(hud.muteButton, nullptr);

    const LevelManager& levels = game.levels();
    EXPECT_EQ(levels.allLevels.size(), GameSceneFixture::SharedContent().levels.size());
    EXPECT_EQ(levels.hud, &hud);
    EXPECT_EQ(&hud.counterBar->gameObject(), FindAnywhere(scene, "QuotaBar"));
    EXPECT_EQ(hud.counterBar->type, Image::Type::Filled);
    EXPECT_EQ(&hud.nextStageText->gameObject(), FindAnywhere(scene, "NextStageText"));
    EXPECT_NE(levels.skillManager, nullptr);
    // The experience bar belongs to the skill manager's own hud, which is reached through the
    // level manager.
    EXPECT_EQ(levels.skillManager->hud->expBar->type, Image::Type::Filled);

    const PlayerController& hero = game.hero();
    EXPECT_EQ(hero.gameObject().name, "Player");
    // The tag is checked on the object that carries the collider, which need not be the hero's
    // root.
    EXPECT_EQ(hero.myCol->gameObject().tag, "Player");
    EXPECT_EQ(hero.movement, FindAnywhere(scene, "Joystick")->GetComponent<FloatingJoystick>());
    EXPECT_EQ(&hero.teleportBG->gameObject(), FindAnywhere(scene, "TeleportBG"));
    EXPECT_EQ(hero.hpCanvas, FindAnywhere(scene, "hpCanvas"));
    EXPECT_TRUE(hero.hpCanvas->GetComponent<Canvas>()->isWorldSpace());
    EXPECT_EQ(&hud.coinText->gameObject(), FindAnywhere(scene, "CoinText"));
    // Equality, not a bit test: the mask must hold the live enemies' layer and no other. For a
    // layer 8 it would have to be exactly 256.
    EXPECT_EQ(hero.targetFinder->targetMask, 1 << EnemyController::kLiveEnemyLayer);
    EXPECT_FALSE(hero.rb->useGravity);
    EXPECT_FALSE(hero.hitSounds.empty());
    EXPECT_EQ(hero.flyParticles.size(),
              static_cast<size_t>(GameSceneFixture::SharedContent().hero.flyParticleCount));
    // The teleport effects stay where the portal opened, so they do not ride on the hero.
    EXPECT_FALSE(hero.portalParticle->transform().IsChildOf(hero.transform()));
    // Exact comparison works because both sides are floats. Against the double 0.05 it would fail,
    // as the two round differently.
    EXPECT_EQ(hero.wingRenderer->sharedMaterial()->GetFloat("_Outline"), 0.05f);
    EXPECT_NE(Camera::main(scene), nullptr);
}

TEST(ContentGameScene, CreationOrderIsTheOneTheGameRelies) {
    GameSceneFixture game;
    game.Load();
    const std::vector<GameObject*> roots = game.scene().RootObjects();
    // Guards the fixed indices below, which would otherwise read past the end of a short list.
    ASSERT_GE(roots.size(), 4u);
    // Indices 0, 1 and 2 are fixed places: a new root object created before the hero shifts them
    // and fails these checks. For the manager and the hero, the first component counts as well.
    EXPECT_NE(roots[0]->GetComponent<EventSystem>(), nullptr) << "the event system comes first";
    EXPECT_NE(dynamic_cast<GameManager*>(roots[1]->Components().front().get()), nullptr)
        << "the game manager is the first manager";
    EXPECT_NE(dynamic_cast<PlayerController*>(roots[2]->Components().front().get()), nullptr)
        << "the hero's controller is its first component";
    // A name that is not found gives the number of roots, which is beyond any real index, so a
    // missing Managers or Player fails the comparisons below.
    const auto position = [&](const char* name) {
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i]->name == name) return i;
        return roots.size();
    };
    EXPECT_LT(position("Managers"), position("ObjectPool"));
    EXPECT_LT(position("Player"), position("ObjectPool"));
}

TEST(ContentGameScene, FirstFrameShowsTheLevelsStart) {
    GameSceneFixture game;
    game.Load();
    // A single frame is enough for the texts, the first enemies and the first report.
    game.Frame();
    const LevelData& level = GameSceneFixture::SharedContent().levels.front();
    EXPECT_EQ(game.gm().hud->stageText->text, "Stage 1/" + std::to_string(level.stageDatas.size()));
    // The counter's total is the stage's enemy count, while the number alive at once, checked
    // further down, is its separate maximum.
    EXPECT_EQ(game.gm().hud->enemyCounterText->text,
              "0/" + std::to_string(level.stageDatas[0].stageEnemyCount));
    EXPECT_EQ(game.levels().skillManager->hud->playerInGameLevelText->text, "LVL 1");
    EXPECT_EQ(game.gm().hud->coinText->text, "0");
    EXPECT_TRUE(game.gm().hud->soundOn->activeSelf());
    EXPECT_FALSE(game.gm().hud->soundOff->activeSelf());
    // The spawner fills the first stage's places at once, on the circle around the hero.
    EXPECT_EQ(game.gm().enemies.size(), static_cast<size_t>(level.stageDatas[0].maxEnemyCount));
    // One report has gone out by now, and it carries the level as text. The size is asserted first
    // because the next line reads the front element.
    ASSERT_EQ(game.reports->size(), 1u);
    EXPECT_EQ(game.reports->front().level, "1");
}

TEST(ContentGameScene, PoolsHoldTheAuthoredTemplatesAndCounts) {
    GameSceneFixture game;
    game.Load();
    const Content& content = GameSceneFixture::SharedContent();
    // The static instance belongs to the scene just loaded, so this reference must not outlive the
    // fixture.
    const ObjectPool& pool = *ObjectPool::SharedInstance;
    // The loop uses one index for both lists, so their lengths must agree before it starts.
    ASSERT_EQ(pool.lists.size(), content.pools.general.size());
    for (size_t i = 0; i < pool.lists.size(); ++i) {
        EXPECT_EQ(pool.lists[i].size(), static_cast<size_t>(content.pools.general[i].count)) << i;
        // An authored count of zero is allowed and leaves an empty list, which has no first object
        // to compare.
        if (!pool.lists[i].empty()) {
            EXPECT_EQ(pool.lists[i][0]->name, content.pools.general[i].name);
        }
    }
    // The burning patch burns through a trigger that fires: a kinematic body of its own.
    const GameObject& patch = *pool.lists[9].front();
    // The patch is taken from place 9 of the general pools. Reordering that list in the content
    // puts another object there and fails here.
    ASSERT_NE(patch.GetComponent<Molotov>(), nullptr);
    EXPECT_TRUE(patch.GetComponent<Collider>()->isTrigger);
    EXPECT_TRUE(patch.GetComponent<Rigidbody>()->isKinematic);

    ASSERT_EQ(pool.bulletLists.size(), content.pools.bullets.size());
    for (size_t i = 0; i < pool.bulletLists.size(); ++i) {
        // The first bullet stands for its whole list, so every bullet pool needs at least one.
        const Bullet& bullet = *pool.bulletLists[i].front();
        // Compares two truths: the player's tag must be there exactly when the bullet is not an
        // enemy's. A tagged enemy bullet fails, and so does an untagged player bullet.
        EXPECT_EQ(bullet.gameObject().tag == "PlayerBullet", !bullet.isEnemyBullet) << i;
        EXPECT_TRUE(bullet.gameObject().GetComponent<Collider>()->isTrigger) << i;
        EXPECT_FALSE(bullet.rb->useGravity) << i;
        // The ball effect has to be the bullet's second child, so the order in which a template
        // adds its children matters.
        EXPECT_EQ(bullet.ballParticle, &bullet.transform().GetChild(1).gameObject()) << i;
        EXPECT_EQ(bullet.col, bullet.gameObject().GetComponent<Collider>()) << i;
        EXPECT_EQ(bullet.startSpeed, content.pools.bullets[i].speed) << i;
    }
    // Places in the bullet list have fixed meanings too: 1 is an enemy's bullet and 3 the bouncing
    // one.
    EXPECT_TRUE(pool.bulletLists[1].front()->isEnemyBullet);
    const auto* chaining = dynamic_cast<const BounceBullet*>(pool.bulletLists[3].front());
    ASSERT_NE(chaining, nullptr);
    EXPECT_TRUE(chaining->targetFinder->dontCheckEveryTime);

    // Money comes first and healing second, and the kind stored in each object must agree with its
    // place.
    const BuffObject& money = *pool.buffObjList[0].front();
    const BuffObject& heal = *pool.buffObjList[1].front();
    EXPECT_EQ(money.buffType, BuffObject::Type::MONEY);
    EXPECT_EQ(heal.buffType, BuffObject::Type::HEAL);
    EXPECT_NE(heal.gameObject().GetComponent<HealthBuff>(), nullptr);
    // The trigger sits on the pickup or below it and must point back to that same pickup.
    EXPECT_EQ(money.gameObject().GetComponentInChildren<BuffTrigger>(true)->buffObject, &money);
    // A pickup volume meets the hero alone: nothing else's touch counts.
    const int pickupLayer = heal.gameObject().GetComponentInChildren<BuffTrigger>(true)->gameObject().layer;
    const int heroLayer = PlayerController::playerController->gameObject().layer;
    // Walks through all the layers, the pickup's own included. The expected value is true for the
    // hero's layer alone, so both a missing pair and an extra one fail.
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
        EXPECT_EQ(game.scene().physics().GetLayerCollision(pickupLayer, layer), layer == heroLayer) << layer;
    EXPECT_EQ(pool.coinList.size(), static_cast<size_t>(content.pools.coin.count));
    EXPECT_EQ(pool.molotovBulletList.size(), static_cast<size_t>(content.pools.molotov.count));
}

TEST(ContentGameScene, EnemyTemplatesCarryWhatTheirBehavioursUse) {
    GameSceneFixture game;
    game.Load();
    const Content& content = GameSceneFixture::SharedContent();
    const ObjectPool& pool = *ObjectPool::SharedInstance;
    ASSERT_EQ(pool.enemyList.size(), content.pools.enemies.size());
    // One index ties together the pool's list, the content's entry and the enemy's stored
    // poolIndex. The three must stay in the same order.
    for (size_t i = 0; i < pool.enemyList.size(); ++i) {
        const EnemyKind& kind = *content.FindEnemyKind(content.pools.enemies[i].kind);
        ASSERT_EQ(pool.enemyList[i].size(), static_cast<size_t>(content.pools.enemies[i].count)) << kind.name;
        const EnemyController& enemy = *pool.enemyList[i].front();
        const GameObject& root = enemy.gameObject();
        EXPECT_EQ(root.tag, "Enemy") << kind.name;
        EXPECT_EQ(root.layer, EnemyController::kLiveEnemyLayer) << kind.name;
        EXPECT_EQ(enemy.poolIndex, static_cast<int>(i)) << kind.name;
        // Exactly one of each: a second attack or death component on a template fails just as a
        // missing one does.
        EXPECT_EQ(root.GetComponents<IAttack>().size(), 1u) << kind.name;
        EXPECT_EQ(root.GetComponents<IDeath>().size(), 1u) << kind.name;
        EXPECT_NE(enemy.attackScript, nullptr) << kind.name;
        // As with the hero, the tag is read from the collider's object and not from the root.
        EXPECT_EQ(enemy.myCol->gameObject().tag, "Enemy") << kind.name;
        EXPECT_FALSE(enemy.myCol->isTrigger) << kind.name;
        // The model has to be the root's first child, the place from which the pose tests fetch it
        // as well.
        EXPECT_EQ(root.transform().GetChild(0).gameObject().name, "Model") << kind.name;

        // A splitting ball neither blinks nor tints: its size component holds its collider and controller.
        if (const auto* ball = root.GetComponent<BallController>()) {
            // The component is looked up by what it is, not by the kind's name, so a new kind with
            // a BallController is held to these rules too.
            EXPECT_NE(dynamic_cast<const BallDeath*>(enemy.deathScript), nullptr) << kind.name;
            EXPECT_EQ(ball->sphereCollider, enemy.myCol) << kind.name;
            EXPECT_EQ(ball->enemyController, &enemy) << kind.name;
            // Both flags must be off; either one being set fails the check.
            EXPECT_FALSE(ball->isBoos || ball->hasHpBar) << kind.name;
            // Goes on to the next kind, because the checks below need an EnemyDeath with its
            // materials.
            continue;
        }
        // The death's own material copies carry the properties it flashes and tints.
        const auto* death = dynamic_cast<const EnemyDeath*>(enemy.deathScript);
        // Stops the test for a kind whose death is of another type, since its materials are read
        // next.
        ASSERT_NE(death, nullptr) << kind.name;
        EXPECT_TRUE(death->bodyMat->HasProperty("_Color")) << kind.name;
        EXPECT_TRUE(death->hornMat->HasProperty("_Color")) << kind.name;
        // The body's second property depends on the death: an emission colour for Minion2Death and
        // _HSV_S for the others.
        if (dynamic_cast<const Minion2Death*>(death)) {
            EXPECT_TRUE(death->bodyMat->HasProperty("_EmissionColor")) << kind.name;
        } else {
            EXPECT_TRUE(death->bodyMat->HasProperty("_HSV_S")) << kind.name;
        }
        // The devil's head material is an extra one, checked on top of the body and horn.
        if (const auto* devil = dynamic_cast<const MinionDevilDeath*>(death)) {
            EXPECT_TRUE(devil->headMat->HasProperty("_Color")) << kind.name;
        }
    }
}

TEST(ContentGameScene, ButtonsCallTheGameManager) {
    GameSceneFixture game;
    game.Load();
    game.Frame();
    const Scene& scene = game.scene();
    // Click must report success before its effect is checked, and that effect has to be there at
    // once, with no frame in between.
    ASSERT_TRUE(ButtonNamed(scene, "SettingsButton").Click());
    EXPECT_TRUE(game.gm().hud->settingsPanel->activeSelf());
    EXPECT_EQ(game.engine.time().timeScale, 0.0f);

    ASSERT_TRUE(ButtonNamed(scene, "SoundButton").Click());
    // The setting is read back from the store, not from the screen. The fallback of 0 means that a
    // click which saved nothing would fail here.
    EXPECT_EQ(game.engine.store().GetInt(kMutedKey, 0), 1);
    EXPECT_TRUE(game.gm().hud->soundOff->activeSelf());
    EXPECT_FALSE(game.gm().hud->soundOn->activeSelf());

    ASSERT_TRUE(ButtonNamed(scene, "CloseButton").Click());
    EXPECT_FALSE(game.gm().hud->settingsPanel->activeSelf());
    // Closing the panel must start time again, otherwise the lost run below could not play out.
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);

    // A lost run's panel offers the level again.
    game.hero().GetDamage(1000.0f, "Minion");
    // The panel does not have to open at the moment of death: it has three and a half seconds of
    // game time to appear.
    game.engine.RunFor(3.5f);
    ASSERT_TRUE(game.gm().hud->losePanel->activeSelf());
    ASSERT_TRUE(ButtonNamed(scene, "LoseRestartButton").Click());
    // The restart gets one frame to take effect. The manager and hero are then asked for again
    // through the fixture, not kept from before the click.
    game.Frame();
    // A fresh run of the same level.
    EXPECT_FALSE(game.gm().isGameFinish);
    EXPECT_FALSE(game.hero().isDead);
    EXPECT_EQ(game.gm().level, 1);
}

TEST(ContentGameScene, FirstLevelIsWonByCirclingAndBanksTheRun) {
    GameSceneFixture game(3);
    game.Load();
    Random picks;
    // The condition also does the playing: each time it is asked, it sets the stick and picks the
    // first skill on offer, then reports whether either panel is open. The run is cut off after
    // 600 seconds, and that case leaves "ended" false.
    const bool ended = game.engine.RunUntil(
        [&] {
            SteerInCircle(game);
            PickSkill(SkillPick::First, picks);
            return game.gm().hud->winPanel->activeSelf() || game.gm().hud->losePanel->activeSelf();
        },
        600.0f);
    // Running out of time and losing are told apart: this line catches the first, the next one the
    // second.
    ASSERT_TRUE(ended);
    EXPECT_TRUE(game.gm().hud->winPanel->activeSelf());
    // About two to four minutes of play for a new player.
    EXPECT_GT(game.engine.time().time, 100.0);
    // The upper bound lies far below the 600 second limit, so a run that drags on fails even if it
    // is won.
    EXPECT_LT(game.engine.time().time, 240.0);

    const PlayerData record = ReadPlayerRecord(game.engine.store(), PlayerData());
    // The win was on level 1, so the saved record must already name the next level.
    EXPECT_EQ(record.playerLevel, 2);
    // The money in the record less 950 must match the panel's text exactly: with 1000 saved, the
    // panel has to read "50".
    EXPECT_EQ(std::to_string(record.playerMoney - 950), game.gm().hud->moneyCountText->text);
    // The run adds one report at its end to the one sent at its start, so the last of the two
    // tells how it ended.
    ASSERT_EQ(game.reports->size(), 2u);
    EXPECT_EQ(game.reports->back().kind, AnalyticsKind::LevelCompleted);
}

TEST(ContentGameScene, LastLevelIsLostStandingStill) {
    GameSceneFixture game(3);
    // The level goes into the store before loading, so that the scene starts on it and not on the
    // first.
    game.StoreLevel(10);
    game.Load();
    // Nothing steers and no skill is picked here, so the hero stands where it began until the lose
    // panel opens.
    ASSERT_TRUE(game.engine.RunUntil([&] { return game.gm().hud->losePanel->activeSelf(); }, 600.0f));
    // A loss leaves the record on the same level, where a win on the first level moved it up by
    // one.
    EXPECT_EQ(ReadPlayerRecord(game.engine.store(), PlayerData()).playerLevel, 10);
    ASSERT_EQ(game.reports->size(), 2u);
    EXPECT_EQ(game.reports->front().level, "10");
    EXPECT_EQ(game.reports->back().kind, AnalyticsKind::LevelFailed);
}

// A whole stretch of play from one seed ends in the same state; another seed plays differently.
TEST(ContentGameScene, SameSeedPlaysTheSameRun) {
    // Holds plain copies of what is compared, because the game they come from is gone once a run
    // returns.
    struct End {
        int kills = 0;
        float hp = 0.0f;
        Vector3 hero;
        size_t enemies = 0;
    };
    // Each call builds and drops its own fixture, so the seed is the only thing that differs
    // between calls.
    const auto play = [](const uint64_t seed) {
        GameSceneFixture game(seed);
        game.StoreLevel(3);
        game.Load();
        // 2400 frames are 40 seconds of play, or four full circles of the stick.
        for (int frame = 0; frame < 60 * 40; ++frame) {
            SteerInCircle(game);
            game.Frame();
        }
        return End{game.hero().deadEnemyCount, game.hero().playerStats->hp,
                   game.hero().transform().position(), game.gm().enemies.size()};
    };
    const End first = play(11);
    const End again = play(11);
    const End other = play(12);
    // Makes sure that something happened: two runs without a single kill could agree and prove
    // little.
    EXPECT_GT(first.kills, 0);
    EXPECT_EQ(first.kills, again.kills);
    // Exact equality of floats is meant here. The same seed must repeat the same sums in the same
    // order, so even a difference in the last digit counts as a failure.
    EXPECT_EQ(first.hp, again.hp);
    EXPECT_EQ(first.hero.x, again.hero.x);
    EXPECT_EQ(first.hero.z, again.hero.z);
    EXPECT_EQ(first.enemies, again.enemies);
    // One difference in kills, health or position is enough, since two seeds may well agree on
    // some of these by chance.
    EXPECT_TRUE(first.kills != other.kills || first.hp != other.hp || first.hero.x != other.hero.x ||
                first.hero.z != other.hero.z);
}

}  // namespace
}  // namespace wb
