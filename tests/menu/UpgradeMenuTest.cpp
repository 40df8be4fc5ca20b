/*
 * Plays the upgrade menu on the real menu scene: it taps buttons by name, steps the engine and
 * reads back labels, the stored record and the celebration. A purchase pays at once and starts a
 * celebration that blocks further purchases until it ends, so tests that buy repeatedly let it run
 * out in between. The record in the store is the reference for money and levels, and the fixture
 * counts its writes. The last tests look at the celebration itself, its glow, its rocking buttons
 * and the hero's hop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "menu/MainUpgrade.h"
#include "menu/MenuFixture.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace wb::test {
namespace {

// In the order of the menu's rows, so one index serves the button, its row and its price.
constexpr const char* kBuyButtons[] = {"DamageBuyButton", "HealthBuyButton", "MoneyBuyButton"};
// A celebration, and the colour fade after it.
constexpr float kCelebrationSeconds = 2.1f;
// Longer than the celebration and the fade together, so the next purchase is possible and the
// buttons have settled.
constexpr float kPastCelebration = 2.6f;

TEST(UpgradeMenu, AFreshPhoneSeesLevelOneAnEmptyWalletAndNothingToBuy) {
    MenuFixture game;
    game.Load();
    EXPECT_EQ(game.TextOf("MenuLevelText"), "LEVEL 1");
    EXPECT_EQ(game.TextOf("MenuMoneyText"), "0");
    const std::vector<std::string> effects = {"Damage 50 → 55", "Health 30 → 31", "Income x1.0 → x1.1"};
    const std::vector<int> prices = {100, 100, 180};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(game.row(r).levelText->text, "Level 1") << r;
        EXPECT_EQ(game.row(r).priceText->text, std::to_string(prices[r])) << r;
        EXPECT_EQ(game.row(r).effectText->text, effects[r]) << r;
        EXPECT_FALSE(game.ButtonNamed(kBuyButtons[r]).interactable) << kBuyButtons[r];
    }
    // The menu stores its first record, with the empty wallet.
    EXPECT_EQ(game.engine.store().GetString(kPlayerDataKey), PlayerRecordToJson(DefaultPlayerRecord(0)));
}

struct PurchaseCase {
    const char* what;
    int wallet;
    const char* button;
    bool bought;
    int walletAfter;
    // Which buy buttons can be tapped afterwards.
    bool damageOn, healthOn, moneyOn;
};

TEST(UpgradeMenu, APurchasePaysItsPriceOnlyWhenTheWalletHoldsIt) {
    // The last three flags follow from the wallet left over and the new prices. From 250 the first
    // damage upgrade leaves 150: the second costs 200 and the multiplier 180, so only health at
    // 100 stays on. With 179 nothing is bought and both upgrades at 100 stay on.
    const std::vector<PurchaseCase> cases = {
        {"damage from 250", 250, "DamageBuyButton", true, 150, false, true, false},
        {"a price equal to the wallet", 100, "HealthBuyButton", true, 0, false, false, false},
        {"the multiplier from 180", 180, "MoneyBuyButton", true, 0, false, false, false},
        {"a price above the wallet", 99, "DamageBuyButton", false, 99, false, false, false},
        {"the multiplier from 179", 179, "MoneyBuyButton", false, 179, true, true, false},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        MenuFixture game;
        game.StoreWallet(c.wallet);
        game.Load();
        // Read after Load, so that writes made while storing the wallet or opening the menu do not
        // count as the purchase's.
        const std::string before = game.engine.store().GetString(kPlayerDataKey);
        const int writesBefore = game.recordWrites;
        // The button refuses a price above the wallet; the purchase itself refuses it too.
        EXPECT_EQ(game.Tap(c.button), c.bought);
        const int row = c.button == std::string("DamageBuyButton")   ? 0
                        : c.button == std::string("HealthBuyButton") ? 1
                                                                     : 2;
        // Calls the purchase directly, past the button's own check. The wallet is too small in
        // each case: after the first one, for example, 150 is left against a price of 200.
        EXPECT_EQ(game.menu().Buy(row), false) << "a second purchase at once is never paid for twice";
        game.RunFor(kPastCelebration);
        EXPECT_EQ(game.Stored().playerMoney, c.walletAfter);
        EXPECT_EQ(game.TextOf("MenuMoneyText"), std::to_string(c.walletAfter));
        // Counted after the celebration has run out, so a further write during it would be noticed
        // too.
        EXPECT_EQ(game.recordWrites - writesBefore, c.bought ? 1 : 0) << "one write per purchase";
        if (!c.bought) {
            EXPECT_EQ(game.engine.store().GetString(kPlayerDataKey), before);
        }
        EXPECT_EQ(game.row(row).level, c.bought ? 2 : 1);
        EXPECT_EQ(game.ButtonNamed("DamageBuyButton").interactable, c.damageOn);
        EXPECT_EQ(game.ButtonNamed("HealthBuyButton").interactable, c.healthOn);
        EXPECT_EQ(game.ButtonNamed("MoneyBuyButton").interactable, c.moneyOn);
    }
}

TEST(UpgradeMenu, TwoPurchasesOfEachRaiseTheRecordAndThePrices) {
    MenuFixture game;
    game.StoreWallet(2000);
    game.Load();
    for (const char* button : kBuyButtons)
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(game.Tap(button)) << button << " " << i;
            game.RunFor(kPastCelebration);
        }
    const PlayerData data = game.Stored();
    EXPECT_EQ(data.damage.bulletDamage, 60);
    EXPECT_EQ(data.playerHealt.hp, 32);
    // Added step by step as the purchases do: the floats are compared exactly, and a literal 1.2f
    // need not equal the sum.
    EXPECT_EQ(data.moneyMultiple.moneyMultipleCount, 1.0f + 0.1f + 0.1f);
    EXPECT_EQ(data.damage.skillLevel, 3);
    // 100 + 200, 100 + 200, 180 + 360.
    EXPECT_EQ(data.playerMoney, 2000 - 300 - 300 - 540);
    // The price is the unit price times the row's level: level 3 makes 3 * 100 here and 3 * 180
    // for the multiplier.
    EXPECT_EQ(game.row(0).priceText->text, "300");
    EXPECT_EQ(game.row(2).priceText->text, "540");
    EXPECT_EQ(game.row(1).effectText->text, "Health 32 → 33");
    EXPECT_EQ(game.row(2).effectText->text, "Income x1.2 → x1.3");
}

TEST(UpgradeMenu, ATapDuringTheCelebrationBuysNothingAndStartsNoSecondOne) {
    MenuFixture game;
    game.StoreWallet(1000);
    game.Load();
    ASSERT_TRUE(game.Tap("HealthBuyButton"));
    EXPECT_TRUE(game.celebration().isUpgrade);
    game.Frame();
    for (const char* button : kBuyButtons) EXPECT_FALSE(game.Tap(button)) << button;
    // Stops shortly before the end, at about 1.9 seconds, where a tap must still be refused. The
    // 0.3 seconds after it pass the end at 2.1.
    game.RunFor(kCelebrationSeconds - 0.2f);
    EXPECT_FALSE(game.Tap("HealthBuyButton"));
    game.RunFor(0.3f);
    EXPECT_FALSE(game.celebration().isUpgrade);
    EXPECT_EQ(game.Stored().playerHealt.skillLevel, 2);
    EXPECT_EQ(game.Stored().playerMoney, 900);
    EXPECT_TRUE(game.Tap("HealthBuyButton")) << "once the celebration is over the next purchase goes";
    // The second health upgrade costs 200, so 900 becomes 700.
    EXPECT_EQ(game.Stored().playerMoney, 700);
}

TEST(UpgradeMenu, TheWalletCountsToItsNewValue) {
    MenuFixture game;
    game.StoreWallet(1000);
    game.Load();
    ASSERT_TRUE(game.Tap("MoneyBuyButton"));
    // A set keeps each text once, so its size tells how many different values were shown. The
    // range check below holds the count between the old wallet of 1000 and the new one, 1000 - 180
    // = 820.
    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        game.Frame();
        shown.insert(game.TextOf("MenuMoneyText"));
    }
    EXPECT_EQ(game.TextOf("MenuMoneyText"), "820");
    EXPECT_GT(shown.size(), 5u) << "counted through the values between";
    for (const std::string& text : shown) {
        const int value = std::stoi(text);
        EXPECT_TRUE(value >= 820 && value <= 1000) << text;
    }
}

TEST(UpgradeMenu, AnUnreadableRecordNeitherStopsTheMenuNorIsLost) {
    MenuFixture game;
    game.engine.store().SetString(kPlayerDataKey, "{\"playerMoney\":");
    game.Load();
    EXPECT_EQ(game.TextOf("MenuMoneyText"), "0");
    EXPECT_EQ(game.TextOf("MenuLevelText"), "LEVEL 1");
    // The broken text is kept unchanged under a key of its own, with the number 1 after the
    // prefix, while the menu goes on with an empty wallet.
    EXPECT_EQ(game.engine.store().GetString(std::string(kUnreadablePlayerDataPrefix) + "1"),
              "{\"playerMoney\":");
    EXPECT_EQ(game.Stored().playerMoney, 0);
}

TEST(UpgradeMenu, ResetAsksFirstAndOnlyItsConfirmationErasesTheStore) {
    MenuFixture game;
    game.StoreWallet(500);
    // A setting outside the player record, to show that cancelling keeps the whole store and
    // confirming erases more than the record.
    game.engine.store().SetInt(kMutedKey, 1);
    game.Load();
    ASSERT_TRUE(game.Tap("ResetButton"));
    game.Frame();
    ASSERT_NE(game.Find("ResetPanel"), nullptr) << "one tap asks";
    EXPECT_EQ(game.Stored().playerMoney, 500);
    ASSERT_TRUE(game.Tap("ResetCancelButton"));
    game.Frame();
    EXPECT_EQ(game.Find("ResetPanel"), nullptr);
    EXPECT_EQ(game.Stored().playerMoney, 500);
    EXPECT_EQ(game.engine.store().GetInt(kMutedKey, 0), 1);

    const int loads = game.engine.scenes().loadCount();
    ASSERT_TRUE(game.Tap("ResetButton"));
    ASSERT_TRUE(game.Tap("ResetConfirmButton"));
    // No frame runs between the confirming tap and this check, so the erasing and the reload both
    // happen within the tap.
    EXPECT_EQ(game.engine.scenes().loadCount(), loads + 1) << "the menu opens afresh";
    EXPECT_FALSE(game.engine.store().HasKey(kMutedKey));
    EXPECT_EQ(game.TextOf("MenuMoneyText"), "0");
    EXPECT_EQ(game.engine.store().GetString(kPlayerDataKey), PlayerRecordToJson(DefaultPlayerRecord(0)));
}

TEST(UpgradeMenu, PlayLoadsTheRunOnceBehindAFillingBar) {
    MenuFixture game;
    game.Load();
    // A stopped clock must not hold up the loading, and the run has to start at normal speed.
    game.engine.time().timeScale = 0.0f;
    const int loads = game.engine.scenes().loadCount();
    ASSERT_TRUE(game.Tap("PlayButton"));
    // The second tap and the direct call both come while the first load is under way; the load
    // count further down shows that neither started another.
    game.Tap("PlayButton");
    game.menu().PlayButton();
    EXPECT_NE(game.Find("LoadingScreen"), nullptr);
    EXPECT_EQ(game.Find("MenuHero"), nullptr) << "the hero leaves with the menu";
    EXPECT_EQ(game.menu().loadingFill(), 0.0f);
    // After two frames the bar is full but the menu is still the active scene. The third frame
    // makes the change, so the full bar is seen.
    game.Frame();
    game.Frame();
    ASSERT_EQ(game.scene().name(), kMenuSceneName);
    EXPECT_EQ(game.menu().loadingFill(), 1.0f) << "a built scene is a full bar, drawn once";
    game.Frame();
    EXPECT_EQ(game.scene().name(), kGameSceneName);
    EXPECT_EQ(game.engine.scenes().loadCount(), loads + 1);
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
    game.RunFor(0.5f);
    EXPECT_EQ(game.engine.scenes().loadCount(), loads + 1);
}

TEST(UpgradeMenu, TheMenuStartsUnpausedWhateverTheRunLeftBehind) {
    MenuFixture game;
    game.engine.time().timeScale = 0.0f;
    game.Load();
    EXPECT_EQ(game.engine.time().timeScale, 1.0f);
}

TEST(MenuPlayerUpgradeAnim, ACelebrationGlowsRocksTheButtonsAndEndsAsItBegan) {
    MenuFixture game;
    game.StoreWallet(1000);
    game.Load();
    MenuPlayerUpgradeAnim& celebration = game.celebration();
    Material& wing = *celebration.wingMat;
    const Color start = celebration.startWingOutlineColor;
    ASSERT_EQ(celebration.allButton.size(), 5u) << "three rows, play and reset; the hidden panel's none";
    ASSERT_TRUE(game.Tap("DamageBuyButton"));
    EXPECT_TRUE(celebration.firstParticle->activeSelf());
    // At 2.1 seconds the first particle is off again and the level-up particle is on, but the
    // outline colour has yet to fade back. The 0.6 seconds further down bring the total to 2.7,
    // past that fade.
    game.RunFor(1.3f + 0.8f);
    EXPECT_EQ(wing.GetFloat(MaterialProperty::Outline), 0.05f);
    EXPECT_FALSE(celebration.firstParticle->activeSelf());
    EXPECT_TRUE(celebration.levelUpParticle->gameObject().activeSelf());
    // Rocked meanwhile, every button ends upright.
    game.RunFor(0.6f);
    for (Button* button : celebration.allButton)
        EXPECT_NEAR(button->transform().localEulerAngles().z, 0.0f, 1e-3f) << button->gameObject().name;
    const Color end = wing.GetColor(MaterialProperty::OutlineColor);
    EXPECT_NEAR(end.r, start.r, 1e-5f);
    EXPECT_NEAR(end.g, start.g, 1e-5f);
    EXPECT_NEAR(end.b, start.b, 1e-5f);
}

TEST(MenuPlayerUpgradeAnim, TheHeroHopsAndTurnsOnItsStandAndComesBackToRest) {
    MenuFixture game;
    game.StoreWallet(1000);
    game.Load();
    const Transform& body = *game.Find("MenuHero")->transform().Find("Body");
    const Vector3 rest = body.localPosition();
    ASSERT_TRUE(game.Tap("DamageBuyButton"));
    // Half of the 1.3 seconds, so the hero is near the top of its hop. The 2 seconds after it
    // outlast the whole celebration.
    game.RunFor(0.65f);
    EXPECT_GT(body.localPosition().y, rest.y + 0.5f) << "up in the air halfway";
    EXPECT_GT(std::abs(body.localEulerAngles().y), 30.0f) << "turning";
    game.RunFor(2.0f);
    EXPECT_NEAR(body.localPosition().y, rest.y, 1e-4f);
}

TEST(MenuPlayerUpgradeAnim, TheGlowBlendsTowardYellowAndClampsItsWeight) {
    MenuFixture game;
    game.Load();
    MenuPlayerUpgradeAnim& celebration = game.celebration();
    const Color start = celebration.startWingOutlineColor;
    const Color glow = MenuPlayerUpgradeAnim::kGlowColor;
    for (const float weight : {-1.0f, 0.0f, 0.5f, 1.0f, 3.0f}) {
        celebration.ChangeColor(weight);
        // Repeats the clamp for the expected value: a weight of -1 must give the start colour and
        // 3 the full glow, while 0.5 lies halfway between them.
        const float t = std::min(std::max(weight, 0.0f), 1.0f);
        const Color c = celebration.wingMat->GetColor(MaterialProperty::OutlineColor);
        EXPECT_NEAR(c.g, start.g + (glow.g - start.g) * t, 1e-5f) << weight;
        EXPECT_NEAR(c.b, start.b + (glow.b - start.b) * t, 1e-5f) << weight;
    }
}

}  // namespace
}  // namespace wb::test
