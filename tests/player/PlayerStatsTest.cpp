/*
 * Checks the hero's health, money and damage figures and the two displays that trail them, the
 * coin label and the health bar. SetMoney and SetHeal change the number at once, while the display
 * moves to it over half a second. Tests therefore read the number straight after the call and the
 * display after 0.6 s, or midway to see the motion itself. Saved upgrades go into `record` before
 * Build, which loads them.
 */
#include "player/PlayerStats.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "player/HeroScene.h"

namespace wb::test {
namespace {

TEST(PlayerStats, LoadsThePermanentUpgradesUnlessTheSceneIsAnAd) {
    struct Case {
        bool adScene;
        float hp;
        float multiple;
        float damage;
    };
    // The record holds hp 45, multiplier 1.4, damage 60; the template hp 40, multiplier 1, damage 7.
    for (const Case& c : {Case{false, 45.0f, 1.4f, 60.0f}, Case{true, 40.0f, 1.0f, 7.0f}}) {
        SCOPED_TRACE(c.adScene ? "ad scene" : "normal scene");
        HeroScene s;
        // All three upgrades differ from the template's numbers, so each value read back tells
        // which source it came from.
        s.record = PlayerData{PlayerHealth{45, 2}, MoneyMultiple{1.4f, 3}, Damage{60, 2}, 10, 4};
        s.options.managers.isAdScene = c.adScene;
        s.Build();
        EXPECT_FLOAT_EQ(s.stats->hp, c.hp);
        EXPECT_FLOAT_EQ(s.stats->moneyMultiple, c.multiple);
        EXPECT_FLOAT_EQ(s.stats->bulletDamage, c.damage);
        EXPECT_EQ(s.hud->coinText->text, "0");
        EXPECT_FLOAT_EQ(s.hpSlider->value(), 1.0f);
        // The maximum health is taken on the first frame, after the upgrade has replaced the
        // template's value.
        s.Frame();
        EXPECT_FLOAT_EQ(s.player->startHp, c.hp);
    }
}

// The fraction is dropped, not rounded: 1.5 × 3 = 4.5 gives 4, and 1.99 × 1 still gives 1.
TEST(PlayerStats, MoneyGainIsTheMultipliedCoinsTruncated) {
    struct Case {
        float multiple;
        int coins;
        int gain;
    };
    for (const Case& c : {Case{1.5f, 3, 4}, Case{1.0f, 7, 7}, Case{1.2f, 300, 360}, Case{1.5f, 1, 1},
                          Case{1.99f, 1, 1}, Case{1.3f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.multiple << " x " << c.coins);
        HeroScene s;
        s.record.moneyMultiple.moneyMultipleCount = c.multiple;
        s.Build();
        s.Frame();
        // Starting from 10 shows that the gain is added to the money and does not replace it.
        s.stats->money = 10;
        s.stats->SetMoney(c.coins, false);
        EXPECT_EQ(s.stats->money, 10 + c.gain);
        s.RunFor(0.6f);
        EXPECT_EQ(s.hud->coinText->text, std::to_string(10 + c.gain));
    }
}

TEST(PlayerStats, CoinLabelCountsUpLinearlyOverHalfASecond) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.stats->SetMoney(100, false);
    s.RunFor(0.25f);
    // Linear: a quarter of a second in, about half way (within a frame of counting).
    const int shown = std::stoi(s.hud->coinText->text);
    // Counting 100 coins in half a second moves the label by about 3.3 a frame, so five either
    // side of 50 covers a frame of difference.
    EXPECT_GE(shown, 45);
    EXPECT_LE(shown, 55);
    s.RunFor(0.3f);
    EXPECT_EQ(s.hud->coinText->text, "100");
}

TEST(PlayerStats, TwoGainsWithinHalfASecondEndOnTheFinalTotal) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.stats->SetMoney(30, true);
    s.RunFor(0.2f);
    // The first count is still running here, at about 12 of 30. Whichever way the two overlap, the
    // label must end on 42 and not on the first target.
    s.stats->SetMoney(12, true);
    s.RunFor(0.6f);
    EXPECT_EQ(s.stats->money, 42);
    EXPECT_EQ(s.hud->coinText->text, "42");
}

TEST(PlayerStats, ThePickUpSoundPlaysOnlyWhenAskedFor) {
    HeroScene s;
    s.Build();
    s.Frame();
    const int before = s.soundsPlayed();
    s.stats->SetMoney(5, false);
    EXPECT_EQ(s.soundsPlayed(), before);
    s.stats->SetMoney(5, true);
    EXPECT_EQ(s.soundsPlayed(), before + 1);
}

TEST(PlayerStats, MoneySaturatesAtTheTopOfTheIntRangeInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int startMoney;
        float multiple;
        int coins;
    };
    // The limit is passed in three ways: by the sum, by the multiplied coins alone, since 3 × the
    // top value does not fit an int, and by one coin on a full purse.
    for (const Case& c : {Case{kMax - 5, 1.0f, 100}, Case{1000, 3.0f, kMax}, Case{kMax, 1.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.startMoney << " + " << c.multiple << " x " << c.coins);
        HeroScene s;
        s.record.moneyMultiple.moneyMultipleCount = c.multiple;
        s.Build();
        s.Frame();
        s.stats->money = c.startMoney;
        s.stats->SetMoney(c.coins, false);
        EXPECT_EQ(s.stats->money, kMax);
        s.RunFor(0.6f);
        // A float cannot hold this number exactly, its nearest value being one higher, so the
        // label has to end on the integer itself.
        EXPECT_EQ(s.hud->coinText->text, std::to_string(kMax));
    }
}

TEST(PlayerStats, HealingClampsAtTheMaximumAndShowsTheEffect) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.stats->hp = 90.0f;
    // Writing hp directly does not move the bar, so it is set by hand to match.
    s.hpSlider->SetValue(0.9f);
    s.stats->SetHeal(25.0f);
    // 90 + 25 would be 115; the health stops at the starting 100.
    EXPECT_FLOAT_EQ(s.stats->hp, 100.0f);
    EXPECT_TRUE(s.healParticle->isPlaying());
    s.RunFor(0.6f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 1.0f);
}

TEST(PlayerStats, ADeadHeroTakesNoHealing) {
    HeroScene s;
    s.Build();
    s.Frame();
    // Dying leaves both the health and the bar at zero, and the heal must lift neither.
    s.player->GetDamage(1000.0f, "Minion");
    ASSERT_TRUE(s.player->isDead);
    // A heal that was already flying reaches the body.
    s.stats->SetHeal(25.0f);
    EXPECT_FLOAT_EQ(s.stats->hp, 0.0f);
    EXPECT_FALSE(s.healParticle->isPlaying());
    s.RunFor(0.6f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.0f);
}

TEST(PlayerStats, LosingHealthSlidesTheBarDownWithoutTheEffect) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.stats->SetHeal(-40.0f);
    EXPECT_FLOAT_EQ(s.stats->hp, 60.0f);
    EXPECT_FALSE(s.healParticle->isPlaying());
    s.RunFor(0.25f);
    // Half way from 1.0 to 0.6. A frame moves the bar by about 0.013, so the tolerance allows for
    // one frame.
    EXPECT_NEAR(s.hpSlider->value(), 0.8f, 0.02f);
    s.RunFor(0.3f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.6f);
}

TEST(PlayerStats, ZeroHealingRestartsTheBarFromWhereItStands) {
    HeroScene s;
    s.Build();
    s.Frame();
    // The bar lags behind the health: a zero heal slides it to the health without the effect.
    s.stats->hp = 50.0f;
    s.stats->SetHeal(0.0f);
    EXPECT_FALSE(s.healParticle->isPlaying());
    EXPECT_FLOAT_EQ(s.stats->hp, 50.0f);
    s.RunFor(0.6f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.5f);
}

// The first slide goes from 1.0 toward 0.5 and stands near 0.75 when the second change comes. The
// bar must go on from there to 0.4; starting at the old health would make it jump to 0.5.
TEST(PlayerStats, ASecondChangeDuringASlideStartsWhereTheBarIs) {
    HeroScene s;
    s.Build();
    s.Frame();
    s.stats->SetHeal(-50.0f);
    s.RunFor(0.25f);
    const float midway = s.hpSlider->value();
    s.stats->SetHeal(-10.0f);
    s.Frame();
    // The new slide starts near the old one's current value, not at the old health.
    EXPECT_NEAR(s.hpSlider->value(), midway, 0.05f);
    s.RunFor(0.6f);
    EXPECT_FLOAT_EQ(s.hpSlider->value(), 0.4f);
}

}  // namespace
}  // namespace wb::test
