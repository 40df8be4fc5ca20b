/*
 * Follows the level-up from LevelUp() through the jump, the landing, the wave that pushes enemies
 * and the skill menu that pauses the game. LevelUpScene prepares a hero that neither moves nor
 * fires; Begin notes the game time and starts the sequence, and RunTo advances to a time counted
 * from there. Times given to RunTo must therefore rise within a test, since it cannot go back. The
 * expected moments are the peak at 0.5 s, the landing at about 1 s and the open menu by 1.61 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "player/HeroScene.h"
#include "player/LevelUpNova.h"
#include "player/LevelUpText.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillManager.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

// The wing outline's colour while the hero is in the air.
constexpr Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// A hero standing still in a run with one skill on offer, so the level-up's end opens a menu.
struct LevelUpScene : HeroScene {
    // Game time of the last Begin, the zero point for RunTo.
    double startedAt = 0.0;

    // Spawning and firing are switched off so that no other enemies appear and no attack sound
    // upsets the sound counts. The options have to be filled in before Build, and the frame after
    // it lets the hero record its starting look and height.
    LevelUpScene() {
        options.managers.dontSpawn = true;
        options.managers.levels = {MakeLevel(1, {{20, "a", 5}})};
        SkillData speed;
        speed.skillName = "Speed";
        speed.skillImage = "moveSpeed";
        speed.maxLevel = 3;
        options.managers.skills = {speed};
        options.hero.attackEnabled = false;
        Build();
        Frame();
    }

    void Begin() {
        startedAt = now();
        player->LevelUp();
    }
    // Runs frames until `seconds` of game time have passed since Begin, or the menu has paused the game.
    void RunTo(const double seconds) {
        // Game time stands still while the menu is open, so the time test alone would loop
        // forever; the frame limit ends it.
        for (int frame = 0; frame < kMaxFrames && now() - startedAt < seconds; ++frame) Frame();
    }
    // At 60 frames a second this is ten seconds, far longer than the sequence.
    static constexpr int kMaxFrames = 600;
    float height() const { return hero->transform().position().y; }
    Material& wingLook() const { return *player->wingMat; }
    // Something tagged as an enemy that the wave can push: a trigger, so it never shoves the hero.
    Rigidbody& AddBody(const Vector3 position) {
        // It carries the enemy tag but not the layer that AddEnemy sets.
        GameObject& enemy = scene().CreateGameObject("Enemy");
        enemy.tag = "Enemy";
        enemy.transform().SetPosition(position);
        enemy.AddComponent<SphereCollider>().isTrigger = true;
        Rigidbody& body = enemy.AddComponent<Rigidbody>();
        // With gravity off, a velocity on the body can be put down to the wave.
        body.useGravity = false;
        body.mass = 50.0f;
        return body;
    }
};

TEST(PlayerLevelUp, JumpsWithGlowingWingsLandsWithTheWaveAndOpensTheMenuOnce) {
    LevelUpScene s;
    // Anything but zero, so that the reset at the start of the jump shows.
    s.stats->experience = 9.0f;
    const float start = s.player->startYPos;
    const Vector3 wingScale = s.wing->transform().localScale();
    const int sounds = s.soundsPlayed();
    s.Begin();

    // t = 0.
    EXPECT_EQ(s.stats->experience, 0.0f);
    EXPECT_EQ(s.stats->playerLevel, 2);
    EXPECT_TRUE(s.player->isJump);
    EXPECT_TRUE(s.flyTrail->gameObject().activeSelf());
    EXPECT_EQ(s.wingLook().GetFloat(MaterialProperty::Outline), 0.1f);
    EXPECT_EQ(s.wingLook().GetColor(MaterialProperty::OutlineColor), kYellow);
    EXPECT_EQ(s.wingAnim->GetFloat("wingSpeed"), 5.0f);
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isJump"));
    EXPECT_TRUE(s.levelUpLabel->activeSelf());

    s.RunTo(0.5);
    EXPECT_NEAR(s.height(), start + 6.0f, 0.05f);
    ExpectNear(s.wing->transform().localScale(), wingScale * 1.5f);
    // Just past the peak: the wings beat fast on the way up and at normal speed again from here.
    s.RunTo(0.51);
    EXPECT_EQ(s.wingAnim->GetFloat("wingSpeed"), 1.0f);

    s.RunTo(1.01);
    EXPECT_NEAR(s.height(), start, 0.05f);
    EXPECT_TRUE(s.novaEffect->isPlaying());
    EXPECT_GT(s.nova->radius, 0.0f);
    EXPECT_EQ(s.soundsPlayed(), sounds + 1);
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isJumpDown"));
    EXPECT_FALSE(SkillManager::skillManager->IsMenuOpen());
    // The hero is down but still counts as jumping while the wave runs, which also keeps the menu
    // closed.
    EXPECT_TRUE(s.player->isJump);

    s.RunTo(1.61);
    EXPECT_FALSE(s.player->isJump);
    EXPECT_FALSE(s.flyTrail->gameObject().activeSelf());
    EXPECT_EQ(s.wingLook().GetFloat(MaterialProperty::Outline), 0.05f);
    EXPECT_EQ(s.wingLook().GetColor(MaterialProperty::OutlineColor), s.options.hero.wingOutline);
    EXPECT_EQ(s.nova->radius, 0.0f);
    EXPECT_TRUE(SkillManager::skillManager->IsMenuOpen());
    // The run has a single skill, so the menu can offer no more than one.
    EXPECT_EQ(SkillManager::skillManager->offers.size(), 1u);
    ExpectNear(s.wing->transform().localScale(), wingScale);
}

TEST(PlayerLevelUp, TheJumpTakesNoDamageAndADeadHeroDoesNotJump) {
    LevelUpScene s;
    const float hp = s.stats->hp;
    s.Begin();
    // In the middle of the rise, well before the landing.
    s.RunTo(0.3);
    s.player->GetDamage(1000.0f, "Minion");
    EXPECT_EQ(s.stats->hp, hp);
    EXPECT_FALSE(s.player->isDead);

    // A separate scene, because the hero has to be dead before Begin; LevelUp must then change
    // neither the level nor the jump flag.
    LevelUpScene dead;
    dead.player->GetDamage(1000.0f, "Minion");
    ASSERT_TRUE(dead.player->isDead);
    dead.Begin();
    EXPECT_EQ(dead.stats->playerLevel, 1);
    EXPECT_FALSE(dead.player->isJump);
}

// The label grows from 0.5 to full size by 0.2 s and has shrunk to nothing by 0.75 s. It is hidden
// by its scale and stays active, so OpenText has to set the scale again for the next pop.
TEST(PlayerLevelUp, TheLabelPopsAtTheHeroAndEndsAtScaleZeroStillShown) {
    LevelUpScene s;
    s.Begin();
    ExpectNear(s.levelUpText->transform().position(), s.hero->transform().position());
    EXPECT_FLOAT_EQ(s.levelUpLabel->transform().localScale().x, 0.5f);
    s.RunTo(0.2);
    EXPECT_NEAR(s.levelUpLabel->transform().localScale().x, 1.0f, 1e-4f);
    s.RunTo(0.75);
    EXPECT_EQ(s.levelUpLabel->transform().localScale().x, 0.0f);
    EXPECT_TRUE(s.levelUpLabel->activeSelf());
    // The next pop starts again from half size.
    s.levelUpText->OpenText();
    EXPECT_FLOAT_EQ(s.levelUpLabel->transform().localScale().x, 0.5f);
}

TEST(PlayerLevelUp, TheWavePushesEnemiesItReachesOnceAwayFromTheHero) {
    LevelUpScene s;
    const Vector3 at = s.hero->transform().position();
    Rigidbody& near = s.AddBody(at + Vector3{3.0f, 0.0f, 0.0f});
    // Behind the hero and 7.5 units out, it checks both the reach and that the push follows each
    // enemy's own bearing; the one at 12 must stay untouched.
    Rigidbody& rim = s.AddBody(at + Vector3{0.0f, 0.0f, -7.5f});
    Rigidbody& far = s.AddBody(at + Vector3{12.0f, 0.0f, 0.0f});
    s.Begin();
    s.RunTo(1.0);
    EXPECT_EQ(near.velocity, Vector3::zero()) << "the wave goes out as the hero lands";
    s.RunTo(1.61);
    // One push of 3500 over one physics step of 0.02 s on a mass of 50: 1.4 units per second.
    ExpectNear(near.velocity, {1.4f, 0.0f, 0.0f});
    // A second push during the same wave would double this to 2.8.
    ExpectNear(rim.velocity, {0.0f, 0.0f, -1.4f});
    EXPECT_EQ(far.velocity, Vector3::zero());

    // An enemy that walks in once the wave has gone (the menu is open: the game is paused) is left alone.
    Rigidbody& late = s.AddBody(at + Vector3{2.0f, 0.0f, 2.0f});
    // Choosing the skill closes the menu and lets the game run on, so the frames below do advance
    // physics.
    ASSERT_TRUE(SkillManager::skillManager->offers.front()->button->Click());
    s.Frames(30);
    EXPECT_EQ(late.velocity, Vector3::zero());
}

}  // namespace
}  // namespace wb::test
