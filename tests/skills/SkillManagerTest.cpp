/*
 * Checks how the experience bar and the level label answer to the player's level and experience,
 * in a run scene with spawning turned off. The options are set in the fixture's constructor
 * because the scene is built from them when StartRun loads it. Tests then write the statistics by
 * hand and call CheckExp through Check, so no kill is needed. The bar is read both right after the
 * call and after more frames, which tells an immediate change from a tween.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/TweenService.h"
#include "run/RunTestScene.h"

namespace wb {
namespace {

using test::MakeLevel;
using test::RunFixture;

class SkillsExperience : public RunFixture {
protected:
    SkillsExperience() {
        options.dontSpawn = true;
        // A cap of 4 lets the tests cover the last level that still fills the bar (4) and the
        // first one past it (5).
        LevelData level = MakeLevel(1, {{20, "a", 5}});
        level.maxPlayerLevel = 4;
        options.levels = {level};
    }

    // Valid only after StartRun, since the static pointer is null until the scene is loaded.
    SkillManager& sm() const { return *SkillManager::skillManager; }
    float Fill() const { return sm().hud->expBar->fillAmount; }
    void Check(const int level, const float experience) {
        stats().playerLevel = level;
        stats().experience = experience;
        sm().CheckExp();
    }
};

TEST_F(SkillsExperience, SetDataPublishesAndShowsLevelOne) {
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
    // The threshold is 3·level + 10, so 16 at level 2 and 22 at level 4. Reaching it exactly is
    // enough to show the next level. Below it the label is left alone, which is why level 2 with
    // 15 still reads "LVL 1". The fill is not clamped: 30 at level 4 gives about 1.36.
    const Case cases[] = {
        {1, 12.0f, 12.0f / 13.0f, "LVL 1"},  // threshold 3·1 + 10 = 13
        {1, 13.0f, 1.0f, "LVL 2"},          {2, 15.0f, 15.0f / 16.0f, "LVL 1"}, {2, 16.0f, 1.0f, "LVL 3"},
        {4, 21.0f, 21.0f / 22.0f, "LVL 1"},  // at the cap the bar still works
        {4, 30.0f, 30.0f / 22.0f, "LVL 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        // Reloading for each case brings the bar back to 0 and the label to "LVL 1".
        StartRun();
        Check(c.level, c.experience);
        EXPECT_EQ(Fill(), 0.0f) << "the bar moves by a tween";
        RunFor(0.25f);
        EXPECT_GT(Fill(), 0.0f);
        EXPECT_LT(Fill(), c.fill);
        // By now 0.55 seconds have run in total, enough for the tween to end.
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
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 0);
}

TEST_F(SkillsExperience, PastTheLevelCapTheBarIsFullAndNothingElseHappens) {
    StartRun();
    // An unclamped ratio would be 100 / 25 = 4 here, but the bar is set to 1 directly, without a
    // tween.
    Check(5, 100.0f);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 1");
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 0);
}

TEST_F(SkillsExperience, TheBarTweenBelongsToTheManagersObject) {
    StartRun();
    // The target is 6.5 / 13 = 0.5, so 0.1 seconds later the bar is still moving when its tween is
    // killed.
    Check(1, 6.5f);
    EXPECT_EQ(engine.activeScene()->tweens().CountOf(sm().gameObject()), 1);
    RunFor(0.1f);
    engine.activeScene()->tweens().Kill(sm().gameObject());
    const float held = Fill();
    RunFor(0.5f);
    EXPECT_EQ(Fill(), held);
}

TEST_F(SkillsExperience, AdSceneAdvancesTheLabelOnEveryKillPastTheThreshold) {
    options.isAdScene = true;
    StartRun();
    Check(1, 13.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 2");
    // Overwritten so that the second check has to write the label again for the test to pass.
    sm().hud->playerInGameLevelText->text = "";
    Check(1, 14.0f);
    EXPECT_EQ(sm().hud->playerInGameLevelText->text, "LVL 2");
}

}  // namespace
}  // namespace wb
