/*
 * Calls DoIt straight on the skill components of a built world and reads the hero's stats,
 * animator or bullet pool back. No menu or choice is played through, so the tests cover the effect
 * of a skill alone. Values that a skill changes are read before the call, so most results are
 * checked as a difference from the hero's own numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "player/HeroAnimatorParams.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "skills/SkillBulletDamage.h"
#include "skills/SkillElectricBullet.h"
#include "skills/SkillFireRate.h"
#include "skills/SkillMoreBullet.h"
#include "skills/SkillMoveSpeed.h"
#include "support/GameWorld.h"
#include "world/PoolEntries.h"

namespace wb::test {
namespace {

// The run's hero and the skills object, as the skill menu finds them.
struct SkillsScene : GameWorld {
    SkillsScene() {
        options.hero.attackEnabled = false;
        Build();
        Frame();
    }
    template <class T>
    T& Skill() const {
        return *skillsObj->GetComponent<T>();
    }
};

TEST(PassiveSkills, FireRateShortensThePauseWithinItsBoundsAndQuickensTheShot) {
    struct Case {
        float delay;
        float amount;
        float expected;
    };
    // The result is delay minus amount, held between 0.1 and 1: 0.35 - 0.3 gives 0.05, which
    // becomes 0.1, while a negative amount lengthens 0.5 to 0.7.
    const Case cases[] = {
        {0.35f, 0.3f, 0.1f},  // never below 0.1 s
        {0.8f, 0.3f, 0.5f},
        {1.6f, 0.0f, 1.0f},  // a pause above 1 s is pulled down even by nothing
        {0.5f, -0.2f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + ", amount " + std::to_string(c.amount));
        SkillsScene s;
        s.stats->attackDelay = c.delay;
        const float speed = s.bodyAnim->GetFloat(HeroBodyParams::attackSpeed);
        s.Skill<SkillFireRate>().DoIt(c.amount);
        EXPECT_FLOAT_EQ(s.stats->attackDelay, c.expected);
        // The shot gets the full amount even where the pause hits a bound: in the first case the
        // pause loses 0.25 but the speed gains 0.3.
        EXPECT_FLOAT_EQ(s.bodyAnim->GetFloat(HeroBodyParams::attackSpeed), speed + c.amount);
    }
}

TEST(PassiveSkills, StatSkillsAddTheirAmountEachChoice) {
    SkillsScene s;
    const float speed = s.player->moveSpeed;
    const float damage = s.stats->bulletDamage;
    s.Skill<SkillMoveSpeed>().DoIt(1.5f);
    s.Skill<SkillMoveSpeed>().DoIt(1.5f);
    s.Skill<SkillBulletDamage>().DoIt(15.0f);
    EXPECT_FLOAT_EQ(s.player->moveSpeed, speed + 3.0f);
    EXPECT_FLOAT_EQ(s.stats->bulletDamage, damage + 15.0f);

    // Whole bullets only.
    s.Skill<SkillMoreBullet>().DoIt(1.9f);
    EXPECT_EQ(s.stats->bulletCount, 2);
    s.Skill<SkillMoreBullet>().DoIt(0.9f);
    // 0.9 leaves the count alone, so a fraction is neither rounded up nor saved from the choice
    // before.
    EXPECT_EQ(s.stats->bulletCount, 2);
}

TEST(PassiveSkills, ElectricBulletsSwitchTheHeroToTheChainingPoolOnce) {
    SkillsScene s;
    ASSERT_EQ(s.player->bulletIndex, PoolEntries::kPlayerStandard.index);
    SkillElectricBullet& electric = s.Skill<SkillElectricBullet>();
    electric.DoIt(0.0f);
    // The second call changes only the level; the pool index stays put and the amount has no say
    // in it.
    electric.DoIt(5.0f);
    EXPECT_EQ(s.player->bulletIndex, PoolEntries::kChaining.index);
    EXPECT_EQ(electric.level, 2);
}

}  // namespace
}  // namespace wb::test
