/*
 * Follows a level-up from experience to chosen skill. CheckExp measures the hero's experience
 * against 3 times the level plus 10, slides the bar, and on a full bar advances the label and
 * starts a jump that ends in a menu of up to three skills over the paused game; a tap applies one,
 * empties the bar and lets time run on. The tests write the stats first and then call CheckExp, as
 * a kill does. The first fixture watches the bar and label, the second plays the jump, menu and
 * choice, and the third ends the run with the kill that fills the bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SkillIcons.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/RunTestScene.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillBulletDamage.h"
#include "skills/SkillMoveSpeed.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::MakeLevel;
using test::RunFixture;

class SkillsExperience : public RunFixture {
protected:
    // The cap of 4 splits the cases: level 4 still counts experience, level 5 is past it. The
    // options have to be complete before StartRun().
    SkillsExperience() {
        options.dontSpawn = true;
        LevelData level = MakeLevel(1, {{20, "a", 5}});
        level.maxPlayerLevel = 4;
        options.levels = {level};
    }

    // Valid only after StartRun(), as the pointer is null until a run publishes its manager. It is
    // read anew at each call, so it follows a test that starts several runs.
    SkillManager& sm() const { return *SkillManager::skillManager; }
    float Fill() const { return sm().hud->expBar->fillAmount; }
    // Level and experience are set together because the threshold depends on both: the same 15
    // overfills level 1 (13) but not level 2 (16).
    void Check(const int level, const float experience) {
        stats().playerLevel = level;
        stats().experience = experience;
        sm().CheckExp();
    }
};

TEST_F(SkillsExperience, SetDataPublishesAndShowsLevelOne) {
    // Also fails if an earlier test left its manager published.
    EXPECT_EQ(SkillManager::skillManager, nullptr);
    StartRun();
    ASSERT_NE(SkillManager::skillManager, nullptr);
    EXPECT_EQ(SkillManager::skillManager, lm().skillManager);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 1");
}

TEST_F(SkillsExperience, BarFollowsTheExperienceAndTheLabelTheThreshold) {
    struct Case {
        int level;
        float experience;
        float fill;
        const char* label;
    };
    // The label is written only when the threshold is reached, and then names the level after the
    // given one. Below it the text from the start of the run stays, which is why level 2 with 15
    // still reads LVL 1. The fill has no upper limit here: 30 of 22 gives about 1.36.
    const Case cases[] = {
        {1, 12.0f, 12.0f / 13.0f, "LVL 1"},  // threshold 3·1 + 10 = 13
        {1, 13.0f, 1.0f, "LVL 2"},          {2, 15.0f, 15.0f / 16.0f, "LVL 1"}, {2, 16.0f, 1.0f, "LVL 3"},
        {4, 21.0f, 21.0f / 22.0f, "LVL 1"},  // at the cap the bar still works
        {4, 30.0f, 30.0f / 22.0f, "LVL 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        StartRun();
        Check(c.level, c.experience);
        EXPECT_EQ(Fill(), 0.0f) << "the bar moves by a tween";
        // The slide is still under way after 0.25 s and over by 0.55 s, so the first reading lies
        // strictly between the ends and the second at the target.
        RunFor(0.25f);
        EXPECT_GT(Fill(), 0.0f);
        EXPECT_LT(Fill(), c.fill);
        RunFor(0.3f);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        EXPECT_EQ(sm().hud->playerInGameLevelText->text, c.label);
    }
}

TEST_F(SkillsExperience, ZeroExperienceEmptiesTheBarAtOnce) {
    StartRun();
    sm().hud->expBar->fillAmount = 0.8f;
    Check(2, 0.0f);
    EXPECT_EQ(Fill(), 0.0f);
    // No tween at all: the zero is written straight to the bar, not reached by a slide.
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 0);
}

TEST_F(SkillsExperience, PastTheLevelCapTheBarIsFullAndNothingElseHappens) {
    StartRun();
    // By the formula level 5 would need 25 and 100 would fill the bar fourfold; past the cap the
    // fill is simply 1.
    Check(5, 100.0f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 1");
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 0);
}

TEST_F(SkillsExperience, TheBarTweenBelongsToTheManagersObject) {
    StartRun();
    // 6.5 is half of 13, so the slide heads for 0.5 and is far from done when it is killed.
    Check(1, 6.5f);
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 1);
    RunFor(0.1f);
    // Tweens are killed by their owner. If the slide belonged to another object it would outlive
    // this call and move the fill on from the held value.
    engine.activeScene()->tweens().Kill(sm().gameObject());
    const float held = Fill();
    RunFor(0.5f);
    EXPECT_EQ(Fill(), held);
}

TEST_F(SkillsExperience, ASlideUnderWayNeverRefillsABarEmptiedOrFilledSince) {
    // A companion's kill starts a slide just before the menu pauses the game; the choice empties the bar.
    struct Case {
        float later;
        float fill;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{100.0f, 1.0f}}) {
        StartRun();
        Check(1, 6.5f);
        RunFor(0.1f);
        // Both follow-ups write the bar directly: level 1 with no experience empties it, level 9
        // is past the cap of 4 and fills it. The first slide, on its way to 0.5, has to be stopped
        // by that write, or it would overwrite the value on its next step.
        Check(c.later > 0.0f ? 9 : 1, c.later);
        RunFor(1.0f);
        EXPECT_EQ(Fill(), c.fill) << "experience " << c.later;
    }
}

TEST_F(SkillsExperience, AdSceneAdvancesTheLabelOnEveryKillPastTheThreshold) {
    options.isAdScene = true;
    StartRun();
    Check(1, 13.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 2");
    // The second check writes the same words as the first, so the text is cleared to make that
    // write visible.
    sm().hud->playerInGameLevelText->text = "";
    Check(1, 14.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 2");
}

// One skill of each kind in the order of their numbers, named after its kind, each capped at `maxLevel`.
std::vector<SkillData> SkillsOfEveryKind(const int maxLevel = 3) {
    std::vector<SkillData> skills;
    for (int kind = 0; kind < SkillType::kCount; ++kind) {
        SkillData skill;
        skill.skilltype = static_cast<SkillType::Type>(kind);
        skill.skillName = std::string(SkillType::Name(skill.skilltype));
        // The icon is looked up by the kind's number, so the list of names has to keep the order
        // of the kinds.
        skill.skillImage = std::string(SkillIcons::kNames[static_cast<size_t>(kind)]);
        skill.skillAmount = 1.0f;
        skill.maxLevel = maxLevel;
        // The index equals the place in the list; tests use it to get from an offer or a record
        // back to its entry in allSkills.
        skill.index = kind;
        skills.push_back(skill);
    }
    return skills;
}

// Caps for the listed kinds only.
std::vector<SkillLevelData> Caps(const std::vector<std::pair<SkillType::Type, int>>& caps) {
    std::vector<SkillLevelData> list;
    for (const auto& [type, cap] : caps) list.push_back({type, cap, 0.0f});
    return list;
}

constexpr SkillType::Type kMove = SkillType::Type::MOVESPEED;
constexpr SkillType::Type kFire = SkillType::Type::FIRERATE;
constexpr SkillType::Type kDamage = SkillType::Type::DAMAGE;
constexpr SkillType::Type kMore = SkillType::Type::MOREBULLET;
constexpr SkillType::Type kElectric = SkillType::Type::ELECTRICBULLET;

// The whole level-up of a run: the jump, the menu over the paused game, the choice.
class SkillsMenu : public RunFixture {
protected:
    // The jump lasts 1.6 s; the menu opens at its end.
    static constexpr float kJumpSeconds = 1.6f;

    SkillsMenu() {
        options.dontSpawn = true;
        options.skills = SkillsOfEveryKind();
        // Five of the seven kinds. A list of caps admits only the kinds it names, so the ring and
        // the pet are never on offer, and three offers leave two kinds out of each full menu.
        SetCaps({{kMove, 3}, {kFire, 3}, {kDamage, 3}, {kMore, 2}, {kElectric, 1}});
    }

    // Replaces the whole list of levels and counts from the next StartRun(); a run already going
    // keeps the kinds it started with.
    void SetCaps(const std::vector<std::pair<SkillType::Type, int>>& caps) {
        LevelData level = MakeLevel(1, {{20, "a", 5}});
        level.skillLevelDatas = Caps(caps);
        options.levels = {level};
    }

    SkillManager& sm() const { return *SkillManager::skillManager; }
    float timeScale() { return engine.time().timeScale; }
    // Fills the bar of the hero's level and checks it, as a kill does.
    void FillBar() {
        // Sets the exact threshold, 13 at level 1 and 16 at level 2, and overwrites whatever was
        // gained before.
        stats().experience = static_cast<float>(3 * stats().playerLevel + 10);
        sm().CheckExp();
    }
    // A level-up through to its menu.
    void LevelUpToMenu() {
        FillBar();
        // The extra 0.05 s carries the run past the end of the jump, so the menu is open on return
        // if there is anything to offer.
        RunFor(kJumpSeconds + 0.05f);
    }
    std::vector<std::string> OfferedTitles() const {
        std::vector<std::string> titles;
        for (const SkillBarUI* entry : sm().offers) titles.push_back(entry->skillTitle->text);
        return titles;
    }
    const SkillBarUI& Offer(const SkillType::Type type) const {
        for (const SkillBarUI* entry : sm().offers)
            if (entry->skilltype == type) return *entry;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and some entry is handed back to keep the reference valid. That needs at least
        // one offer.
        ADD_FAILURE() << "no offer of " << SkillType::Name(type);
        return *sm().offers.front();
    }
    // Adds up all kinds by TimesChosen, and so includes kinds whose records have left the list of
    // offers.
    int Chosen() const {
        int total = 0;
        for (int kind = 0; kind < SkillType::kCount; ++kind)
            total += sm().TimesChosen(static_cast<SkillType::Type>(kind));
        return total;
    }
};

TEST_F(SkillsMenu, SetDataFindsTheSevenSkillsByTypeAndOffersTheCappedKinds) {
    StartRun();
    ASSERT_EQ(sm().mainSkills.size(), 7u);
    // The casts bring each skill to its base type, so that like pointers are compared whatever the
    // class.
    EXPECT_EQ(sm().mainSkills[0], static_cast<MainSkill*>(sm().skillMoveSpeed));
    EXPECT_EQ(sm().mainSkills[2], static_cast<MainSkill*>(sm().bulletDamage));
    EXPECT_EQ(sm().mainSkills[4], static_cast<MainSkill*>(sm().rotDefender));
    EXPECT_EQ(sm().mainSkills[5], static_cast<MainSkill*>(sm().skillPet));
    EXPECT_EQ(sm().mainSkills[6], static_cast<MainSkill*>(sm().electricBullet));

    struct Case {
        const char* what;
        std::vector<SkillLevelData> caps;
        std::vector<std::pair<int, int>> indexAndCap;
    };
    // In the second case damage keeps the 2 listed first and not the later 5, move speed with 0
    // and fire rate with -1 drop out, and the electric bullet keeps its 1. Only indices 2 and 6
    // remain.
    const Case cases[] = {
        {"no caps: every skill with its own cap",
         {},
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"caps: listed kinds of 1 or more, the first of a kind listed twice",
         {{kDamage, 2, 0.0f}, {kMove, 0, 0.0f}, {kElectric, 1, 0.0f}, {kDamage, 5, 0.0f}, {kFire, -1, 0.0f}},
         {{2, 2}, {6, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options.levels.front().skillLevelDatas = c.caps;
        StartRun();
        std::vector<std::pair<int, int>> offered;
        for (const SkillManager::SkillLevel& record : sm().skills) {
            // Records point into allSkills and hold no copy, so moving that list's storage during
            // a run would leave them dangling.
            EXPECT_EQ(record.skill, &sm().allSkills[static_cast<size_t>(record.index)]);
            EXPECT_EQ(record.skillLevel, 0);
            offered.emplace_back(record.index, record.maxLevel);
        }
        EXPECT_EQ(offered, c.indexAndCap);
    }
}

TEST_F(SkillsMenu, TheJumpEndsInAMenuOfThreeOverThePausedGame) {
    StartRun();
    FillBar();
    // The label moves on as the jump starts, not when the menu opens.
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 2");
    // 1.5 s into a jump of 1.6 s; the next step reaches 1.65 s.
    RunFor(kJumpSeconds - 0.1f);
    EXPECT_FALSE(sm().IsMenuOpen());
    EXPECT_FALSE(sm().skillMenu->activeSelf());
    RunFor(0.15f);
    ASSERT_TRUE(sm().IsMenuOpen());
    EXPECT_TRUE(sm().skillMenu->activeSelf());
    EXPECT_EQ(timeScale(), 0.0f);
    ASSERT_EQ(sm().offers.size(), 3u);
    EXPECT_EQ(sm().skillBarParent->transform().childCount(), 3);
    for (const SkillBarUI* entry : sm().offers) {
        const SkillData& asset = sm().allSkills[static_cast<size_t>(entry->index)];
        EXPECT_EQ(entry->skillTitle->text, asset.skillName);
        EXPECT_EQ(entry->skillExplanation->text, "New");
        EXPECT_EQ(entry->skilltype, asset.skilltype);
        // Only the skill's own icon shows.
        for (const GameObject* icon : entry->icons)
            EXPECT_EQ(icon->activeSelf(), icon->name == asset.skillImage);
    }

    // Paused: a second of play moves nothing on game time.
    const double before = engine.time().time;
    RunFor(1.0f);
    EXPECT_EQ(engine.time().time, before);
    EXPECT_TRUE(sm().IsMenuOpen());
}

TEST_F(SkillsMenu, ATapAppliesTheSkillClosesTheMenuAndTheNextOfferSaysLv1) {
    StartRun();
    LevelUpToMenu();
    ASSERT_TRUE(sm().IsMenuOpen());
    const float speed = hero().moveSpeed;
    const SkillBarUI& move = Offer(kMove);
    // Copied before the tap, because the entry is destroyed once the menu closes and the last line
    // still prints the title.
    const std::string title = move.skillTitle->text;
    // Any fill above 0 will do: it makes the emptying by the tap visible.
    sm().hud->expBar->fillAmount = 0.7f;
    ASSERT_TRUE(move.button->Click());

    EXPECT_FALSE(sm().IsMenuOpen());
    EXPECT_FALSE(sm().skillMenu->activeSelf());
    EXPECT_EQ(timeScale(), 1.0f);
    // The 1 is the skillAmount that SkillsOfEveryKind gives each skill.
    EXPECT_EQ(hero().moveSpeed, speed + 1.0f);
    EXPECT_EQ(sm().TimesChosen(kMove), 1);
    EXPECT_EQ(sm().hud->expBar->fillAmount, 0.0f);
    // The entries get a frame to leave the menu; until then they may still hang under it.
    Frame();
    EXPECT_EQ(sm().skillBarParent->transform().childCount(), 0);

    // Until it comes round again among the three.
    bool seen = false;
    // A menu shows 3 of at most 5 kinds. With an even shuffle the one looked for is missing with a
    // chance of 2/5 or less, which for twelve menus in a row is about one in 60,000.
    for (int menu = 0; menu < 12 && !seen; ++menu) {
        LevelUpToMenu();
        ASSERT_TRUE(sm().IsMenuOpen());
        for (const SkillBarUI* entry : sm().offers)
            if (entry->skilltype == kMove) {
                EXPECT_EQ(entry->skillExplanation->text, "Lv 1");
                seen = true;
            } else {
                EXPECT_EQ(entry->skillExplanation->text, "New") << entry->skillTitle->text;
            }
        // Another kind, so the one looked for stays at one choice.
        for (const SkillBarUI* entry : sm().offers)
            if (entry->skilltype != kMove) {
                ASSERT_TRUE(entry->button->Click());
                break;
            }
        // Back to level 1, so the threshold stays at 13 and the level does not climb towards its
        // cap however many menus it takes.
        stats().playerLevel = 1;
        Frame();
    }
    EXPECT_TRUE(seen) << title;
}

TEST_F(SkillsMenu, BothTapAreasChooseAndOnlyTheFirstTapOfAMenuCounts) {
    // Taps through the buttons, and the entries' handlers called straight (as a second finger's release
    // in the same frame reaches them before the entries are gone).
    struct Case {
        const char* what;
        bool straight;
        bool otherEntry;
    };
    const Case cases[] = {{"the icon, then the card", false, false},
                          {"the icon, then another entry", false, true},
                          {"handlers: the icon's, then the card's", true, false},
                          {"handlers: one entry's, then another's", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRun();
        LevelUpToMenu();
        ASSERT_EQ(sm().offers.size(), 3u);
        // Both references are used after the first tap has closed the menu. That holds only
        // because no frame runs between the taps; a Frame() there would let the entries go.
        const SkillBarUI& first = *sm().offers[0];
        const SkillBarUI& second = *sm().offers[1];
        // Invoke reaches the handlers without going through Click. The result of Click is left
        // unchecked, since the second tap may be refused.
        const auto tap = [&](Button& button) {
            if (c.straight)
                button.onClick.Invoke();
            else
                button.Click();
        };
        tap(*first.button2);
        tap(c.otherEntry ? *second.button : *first.button);
        EXPECT_EQ(Chosen(), 1);
        EXPECT_EQ(sm().TimesChosen(first.skilltype), 1);
        int counted = 0;
        // The records keep a count of their own beside TimesChosen, and a second tap must slip
        // into neither.
        for (const SkillManager::SkillLevel& record : sm().skills) counted += record.skillLevel;
        EXPECT_EQ(counted, 1);
        EXPECT_FALSE(sm().IsMenuOpen());
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(SkillsMenu, CappedSkillsLeaveTheOffersWhileMoreThanThreeRemain) {
    SetCaps({{kMove, 1}, {kFire, 1}, {kDamage, 1}, {kMore, 1}, {kElectric, 1}});
    StartRun();
    // Each choice caps its kind: five kinds, then four, then three that stay.
    const std::vector<size_t> onOffer = {5, 4, 3, 3, 3};
    for (size_t menu = 0; menu < onOffer.size(); ++menu) {
        SCOPED_TRACE("menu " + std::to_string(menu + 1));
        LevelUpToMenu();
        ASSERT_TRUE(sm().IsMenuOpen());
        EXPECT_EQ(sm().skills.size(), onOffer[menu]);
        ASSERT_EQ(sm().offers.size(), 3u);
        ASSERT_TRUE(sm().offers[0]->button->Click());
        stats().playerLevel = 1;
        Frame();
    }
    // The three that stayed took the last three choices, past their caps.
    int past = 0;
    for (const SkillManager::SkillLevel& record : sm().skills) past += record.skillLevel;
    // The records of the first two choices left the list with their kinds, so 5 choices leave 3 in
    // the records, while Chosen() still counts all 5.
    EXPECT_EQ(past, 3);
    EXPECT_EQ(Chosen(), 5);
}

TEST_F(SkillsMenu, TheShuffleIsTheRunsOwnSoTheSameSeedOffersTheSame) {
    std::vector<std::vector<std::string>> runs;
    for (const uint64_t seed : {7u, 7u, 8u}) {
        // Seeded before the run starts, so every draw the run makes comes from the known seed.
        engine.random().SetSeed(seed);
        StartRun();
        std::vector<std::string> titles;
        for (int menu = 0; menu < 4; ++menu) {
            LevelUpToMenu();
            for (const std::string& title : OfferedTitles()) titles.push_back(title);
            // Taking the first offer each time makes the choices repeat along with the shuffle. A
            // different choice could change the later lists even with the same seed.
            ASSERT_TRUE(sm().offers[0]->button->Click());
            stats().playerLevel = 1;
            Frame();
        }
        runs.push_back(titles);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Different seeds could in principle offer the same, but over four menus of three titles that
    // is very unlikely.
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(SkillsMenu, FewerThanThreeOnOfferShowsWhatThereIsAndNoneLeavesTheGameRunning) {
    struct Case {
        const char* what;
        std::vector<std::pair<SkillType::Type, int>> caps;
        size_t offers;
    };
    // No offers at all takes a listed kind with a cap of 0. An empty list would mean the opposite:
    // every skill with its own cap.
    const Case cases[] = {{"two kinds", {{kMove, 5}, {kDamage, 5}}, 2},
                          {"one kind", {{kFire, 5}}, 1},
                          {"none", {{kFire, 0}}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCaps(c.caps);
        StartRun();
        LevelUpToMenu();
        EXPECT_EQ(sm().offers.size(), c.offers);
        EXPECT_EQ(sm().skillBarParent->transform().childCount(), static_cast<int>(c.offers));
        EXPECT_EQ(sm().IsMenuOpen(), c.offers > 0);
        EXPECT_EQ(sm().skillMenu->activeSelf(), c.offers > 0);
        // With nothing to tap, a pause could never be ended by the player, so the game must not
        // stop.
        EXPECT_EQ(timeScale(), c.offers > 0 ? 0.0f : 1.0f);
        if (c.offers > 0) {
            ASSERT_TRUE(sm().offers.back()->button->Click());
            Frame();
        }
        // The next level-up comes as usual.
        LevelUpToMenu();
        // From 1 to 2 to 3: the level rises at each level-up, with or without something to offer.
        EXPECT_EQ(stats().playerLevel, 3);
        EXPECT_EQ(sm().offers.size(), c.offers);
    }
}

TEST_F(SkillsMenu, ALevelUpThatComesDuringTheJumpWaitsForTheMenuToClose) {
    StartRun();
    FillBar();
    RunFor(0.8f);
    ASSERT_TRUE(hero().isJump);
    EXPECT_EQ(stats().playerLevel, 2);
    // Companions kill on during the jump and fill the level-2 bar again.
    stats().experience = 17.0f;
    sm().CheckExp();
    EXPECT_EQ(stats().playerLevel, 2) << "no second jump under the first";
    // Now at 1.5 s of 1.6. A jump started again by the second check at 0.8 s would last until 2.4
    // s and the menu would not be open at 1.65 s.
    RunFor(0.7f);
    EXPECT_TRUE(hero().isJump) << "the first jump runs its full length";
    RunFor(0.15f);
    ASSERT_TRUE(sm().IsMenuOpen());
    EXPECT_FALSE(hero().isJump);
    RunFor(2.0f);
    EXPECT_EQ(stats().playerLevel, 2) << "nothing starts while the menu is open";

    ASSERT_TRUE(sm().offers[0]->button->Click());
    // The held-back level-up starts as the menu closes, and ends in a menu of its own.
    EXPECT_EQ(stats().playerLevel, 3);
    EXPECT_TRUE(hero().isJump);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 3");
    Frame();
    EXPECT_FALSE(sm().IsMenuOpen());
    RunFor(kJumpSeconds + 0.05f);
    EXPECT_TRUE(sm().IsMenuOpen());
    EXPECT_EQ(sm().offers.size(), 3u);
    EXPECT_EQ(sm().skillBarParent->transform().childCount(), 3);
}

TEST_F(SkillsMenu, ExperienceGainedDuringTheJumpIsKeptAndTheChoiceEmptiesTheBar) {
    StartRun();
    FillBar();
    RunFor(0.5f);
    // A kill during the jump, worth less than the level-2 bar.
    stats().experience += 6.0f;
    sm().CheckExp();
    // Ends at 1.7 s, past the jump. The slide started at 0.5 s is over before the menu stops the
    // game clock.
    RunFor(1.2f);
    ASSERT_TRUE(sm().IsMenuOpen());
    EXPECT_NEAR(sm().hud->expBar->fillAmount, 6.0f / 16.0f, 1e-5f);
    ASSERT_TRUE(sm().offers[0]->button->Click());
    EXPECT_EQ(sm().hud->expBar->fillAmount, 0.0f);
    // The level-up itself used up the first 13, so what is left is the 6 gained in the air. The
    // choice empties only the bar, which therefore differs from the stats until the next check.
    EXPECT_EQ(stats().experience, 6.0f);
    // The next kill shows it again.
    stats().experience += 2.0f;
    sm().CheckExp();
    RunFor(0.6f);
    // 6 kept plus 2 new make 8 of 16. Had the choice cleared the experience, the bar would stand
    // at 2 / 16.
    EXPECT_NEAR(sm().hud->expBar->fillAmount, 8.0f / 16.0f, 1e-5f);
    EXPECT_EQ(stats().playerLevel, 2);
}

TEST_F(SkillsMenu, ABarFilledDuringATeleportLevelsUpAsTheHeroLands) {
    StartRun();
    hero().Teleport();
    RunFor(1.0f);
    FillBar();
    // The bar is full, but the teleport holds the level-up back: no level, no jump.
    EXPECT_EQ(stats().playerLevel, 1);
    EXPECT_FALSE(hero().isJump);
    // The white cover comes at 2.5 s; a menu opening behind it would not be seen.
    RunFor(3.0f);
    EXPECT_FALSE(sm().IsMenuOpen());
    // 4.75 s after the start the teleport is over. The test makes no further check of its own, so
    // the landing has to look at the experience again.
    RunFor(0.75f);
    ASSERT_FALSE(hero().isTeleport);
    EXPECT_EQ(stats().playerLevel, 2);
    EXPECT_TRUE(hero().isJump);
    RunFor(kJumpSeconds + 0.05f);
    EXPECT_TRUE(sm().IsMenuOpen());
    EXPECT_FALSE(sm().skillMenu->activeSelf() && hero().teleportBG->gameObject().activeSelf());
}

TEST_F(SkillsMenu, ClosingTheSettingsOverTheMenuLeavesTheGamePaused) {
    StartRun();
    LevelUpToMenu();
    ASSERT_TRUE(sm().IsMenuOpen());
    gm().OpenSettingsPanel();
    // Menu and settings share one time scale. Closing the settings may set it back to 1 only when
    // no menu is open; otherwise the game would run on under the offers.
    gm().CloseSettingsPanel();
    EXPECT_EQ(timeScale(), 0.0f);
    ASSERT_TRUE(sm().offers[0]->button->Click());
    EXPECT_EQ(timeScale(), 1.0f);
    // Without a menu the settings pause and resume as before.
    gm().OpenSettingsPanel();
    EXPECT_EQ(timeScale(), 0.0f);
    gm().CloseSettingsPanel();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(SkillsMenu, NoMenuWithDontOpenBarOrInAnAdScene) {
    StartRun();
    sm().dontOpenBar = true;
    LevelUpToMenu();
    // The level-up still counts; only the menu and its pause are left out.
    EXPECT_EQ(stats().playerLevel, 2);
    EXPECT_FALSE(sm().IsMenuOpen());
    EXPECT_EQ(timeScale(), 1.0f);

    // An ad scene stops earlier than dontOpenBar: the level itself stays at 1 and the hero does
    // not jump.
    options.isAdScene = true;
    StartRun();
    LevelUpToMenu();
    EXPECT_EQ(stats().playerLevel, 1);
    EXPECT_FALSE(hero().isJump);
    EXPECT_FALSE(sm().IsMenuOpen());
}

// A kill that fills the bar as the run ends: the end panel shows, with no menu over it.
class SkillsAtTheEnd : public SkillsMenu {
protected:
    // Runs after the constructor of SkillsMenu and so overrides its spawning and its levels; the
    // pool gets an enemy to match.
    SkillsAtTheEnd() {
        options.dontSpawn = false;
        LevelData level = MakeLevel(1, {{1, "a", 1}}, 1, 0);
        level.skillLevelDatas = Caps({{kMove, 3}, {kFire, 3}, {kDamage, 3}});
        options.levels = {level};
        poolOptions.enemies.push_back({test::MakeTestEnemy(0), 2});
    }
};

TEST_F(SkillsAtTheEnd, AKillThatEndsTheRunOpensNoMenuOverTheEndPanel) {
    for (const bool heroDead : {false, true}) {
        SCOPED_TRACE(heroDead ? "the hero died before the kill" : "the kill wins");
        StartRun();
        // The enemy has to be there before the hero is struck or the experience set.
        ASSERT_TRUE(world.RunUntil([&] { return !gm().enemies.empty(); }, 5.0f));
        if (heroDead) hero().GetDamage(1000.0f, "Minion");
        // The kill's one experience fills the level-1 bar.
        stats().experience = 12.0f;
        gm().enemies.front()->GetDamage(1e6f, nullptr, nullptr);
        // Longer than the 1.6 s of a jump, so a level-up wrongly started by the kill would have
        // opened its menu by now.
        RunFor(3.5f);
        EXPECT_TRUE((heroDead ? gm().hud->losePanel : gm().hud->winPanel)->activeSelf());
        EXPECT_FALSE(sm().IsMenuOpen());
        EXPECT_FALSE(sm().skillMenu->activeSelf());
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

// The game scene adds its skills in an order of its own; the manager still holds them by type, and the
// menu shows the authored titles.
TEST(SkillsGameScene, TheSevenSkillsSitInTypeOrderAndTheMenuShowsTheContentsTitles) {
    test::GameSceneFixture game;
    game.Load();
    game.Frame();
    SkillManager& sm = *SkillManager::skillManager;
    ASSERT_EQ(sm.mainSkills.size(), 7u);
    // The concrete classes are checked, because a list in the order the scene adds its skills
    // would have the right size too.
    EXPECT_NE(dynamic_cast<SkillMoveSpeed*>(sm.mainSkills[0]), nullptr);
    EXPECT_NE(dynamic_cast<SkillRotDefender*>(sm.mainSkills[4]), nullptr);
    EXPECT_NE(dynamic_cast<SkillPet*>(sm.mainSkills[5]), nullptr);
    EXPECT_NE(dynamic_cast<SkillElectricBullet*>(sm.mainSkills[6]), nullptr);

    // 13 is the threshold of level 1, and 1.7 s take the run past the jump to the menu.
    game.hero().playerStats->experience = 13.0f;
    sm.CheckExp();
    game.engine.RunFor(1.7f);
    ASSERT_TRUE(sm.IsMenuOpen());
    ASSERT_EQ(sm.offers.size(), 3u);
    for (const SkillBarUI* entry : sm.offers) {
        const SkillData& asset = sm.allSkills[static_cast<size_t>(entry->index)];
        EXPECT_EQ(entry->skillTitle->text, asset.skillName);
        // Without this, a title missing from the content and from the entry alike would pass as
        // equal.
        EXPECT_FALSE(entry->skillTitle->text.empty());
        EXPECT_EQ(entry->skillExplanation->text, "New");
    }
}

}  // namespace
}  // namespace wb
