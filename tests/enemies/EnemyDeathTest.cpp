/*
 * Puts the five death components through blinks, deaths and returns from the pool, comparing the
 * enemy's colours, HSV values, size, height and burst effects with what is expected. SetUp builds
 * the world, then MakeEnemy adds an enemy with the chosen component and leaves it in `rig` and
 * `death`, which the checks read. The parameterised tests run for every Kind and take the
 * differences between kinds from FlashLook, RestLook and Lifetime; the others pick a kind
 * themselves. Tests step the world by hand, so each look is sampled at a known moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyScene.h"
#include "enemies/EvilDeath.h"
#include "enemies/FlyMinionDeath.h"
#include "enemies/Minion2Death.h"
#include "enemies/MinionDeath.h"
#include "enemies/MinionDevilDeath.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/Expectations.h"

namespace wb {
namespace {

// Selects the component that AddDeath attaches. A new value also needs a case in KindName,
// AddDeath and FlashLook and an entry in the suite instantiation; Lifetime gives it 0.4 s unless
// it gets its own case.
enum class Kind { Minion, Evil, FlyMinion, Minion2, MinionDevil };

std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
    switch (info.param) {
        case Kind::Minion: return "MinionDeath";
        case Kind::Evil: return "EvilDeath";
        case Kind::FlyMinion: return "FlyMinionDeath";
        case Kind::Minion2: return "Minion2Death";
        case Kind::MinionDevil: return "MinionDevilDeath";
    }
    return "";
}

// What the model's own materials show.
struct Look {
    Color body;
    Color horn;
    Color head;
    // Minion2 flashes through this instead of its body colour, so comparing `body` alone would
    // miss that half of its blink.
    Color bodyEmission;
    float bodyHsv = 0.0f;
    float hornHsv = 0.0f;
    float headHsv = 0.0f;
};

// Uses EXPECT rather than ASSERT, so one call reports every part that differs. The trace adds
// `when` to those failures, which tells apart several calls within one test.
void ExpectLook(const Look& actual, const Look& expected, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(actual.body, expected.body);
    EXPECT_EQ(actual.horn, expected.horn);
    EXPECT_EQ(actual.head, expected.head);
    EXPECT_EQ(actual.bodyEmission, expected.bodyEmission);
    EXPECT_FLOAT_EQ(actual.bodyHsv, expected.bodyHsv);
    EXPECT_FLOAT_EQ(actual.hornHsv, expected.hornHsv);
    EXPECT_FLOAT_EQ(actual.headHsv, expected.headHsv);
}

constexpr Look kStartLook{test::kBodyColor, test::kHornColor, test::kHeadColor, test::kEmissionColor,
                          test::kBodyHsv,   test::kBodyHsv,   test::kBodyHsv};

// The flash of each kind.
Look FlashLook(const Kind kind) {
    // Beginning with the start look means that parts a kind leaves alone are checked for staying
    // unchanged: the head for all but MinionDevil, and the body colour and HSV values for Minion2.
    Look look = kStartLook;
    switch (kind) {
        case Kind::Minion:
        case Kind::Evil:
        case Kind::FlyMinion:
            look.body = look.horn = Color::white();
            look.bodyHsv = look.hornHsv = -1.0f;
            break;
        case Kind::Minion2: look.bodyEmission = look.horn = Color::white(); break;
        case Kind::MinionDevil:
            look.body = look.horn = look.head = Color::white();
            look.bodyHsv = look.hornHsv = look.headHsv = -1.0f;
            break;
    }
    return look;
}

// The look after a blink has ended.
Look RestLook(const Kind kind) {
    Look look = kStartLook;
    // MinionDevil's HSV values rest at 0 instead of their start value, so only its colours return
    // to what they were.
    if (kind == Kind::MinionDevil) look.bodyHsv = look.hornHsv = look.headHsv = 0.0f;
    return look;
}

class EnemiesDeath : public ::testing::Test {
protected:
    test::EnemyScene world;
    // `rig` and `death` refer to the enemy made last. Another MakeEnemy call overwrites both, so a
    // test with two enemies has to copy them first.
    test::EnemyRig rig;
    IDeath* death = nullptr;

    void SetUp() override { world.Build(); }

    void MakeEnemy(const Kind kind, const test::EnemyNumbers& numbers = Numbers(),
                   const std::function<void(test::EnemyRig&)>& extra = {}) {
        // The lambda runs while the enemy is being put together, and `death` is taken there
        // because AddEnemy returns only the rig. `extra` comes last, so it can replace what was
        // set up before it.
        rig = world.AddEnemy(
            {4.0f, 0.0f, 4.0f},
            [this, kind, &extra](test::EnemyRig& r) {
                r.root->AddComponent<test::SpyAttack>();
                EnemyDeath& added = AddDeath(kind, r);
                added.bodyRenderer = r.bodyRenderer;
                added.hornRenderer = r.hornRenderer;
                added.enemyController = r.controller;
                death = &added;
                if (extra) extra(r);
            },
            numbers);
    }
    static test::EnemyNumbers Numbers() {
        test::EnemyNumbers numbers;
        numbers.state = EnemyController::State::WAIT;  // stands still while it dies
        // A size other than 1 lets the tests tell a restored start size from a plain reset to
        // scale 1.
        numbers.scale = {2.0f, 2.0f, 2.0f};
        return numbers;
    }
    static EnemyDeath& AddDeath(const Kind kind, test::EnemyRig& r) {
        switch (kind) {
            case Kind::Minion: return r.root->AddComponent<MinionDeath>();
            case Kind::Evil: return r.root->AddComponent<EvilDeath>();
            case Kind::FlyMinion: return r.root->AddComponent<FlyMinionDeath>();
            case Kind::Minion2: return r.root->AddComponent<Minion2Death>();
            case Kind::MinionDevil: {
                MinionDevilDeath& devil = r.root->AddComponent<MinionDevilDeath>();
                // Set here because callers get back only an EnemyDeath reference, while the head
                // renderer belongs to MinionDevilDeath.
                devil.headRenderer = r.headRenderer;
                return devil;
            }
        }
        // Reached only by a value outside the enum, as each case above returns.
        return r.root->AddComponent<MinionDeath>();
    }
    // Needs MakeEnemy to have filled `rig`. The values must stay in the order of Look's fields,
    // since they are matched by position.
    Look Now() const {
        Material& body = *rig.bodyRenderer->material();
        Material& horn = *rig.hornRenderer->material();
        Material& head = *rig.headRenderer->material();
        return {body.GetColor("_Color"),         horn.GetColor("_Color"), head.GetColor("_Color"),
                body.GetColor("_EmissionColor"), body.GetFloat("_HSV_S"), horn.GetFloat("_HSV_S"),
                head.GetFloat("_HSV_S")};
    }
    bool active() const { return rig.root->activeSelf(); }
};

class EnemiesDeathKinds : public EnemiesDeath, public ::testing::WithParamInterface<Kind> {};

// --- Blinks ------------------------------------------------------------------------------------------------

TEST_P(EnemiesDeathKinds, ABlinkFlashesTwiceInPointFourSecondsAndEndsOnTheStartColours) {
    // The checks come 0, 0.15, 0.25 and 0.45 s after the call and expect flash, rest, flash, rest.
    // No frame runs before the first one, so BlinkAnim itself has to apply the flash.
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    death->BlinkAnim();
    ExpectLook(Now(), FlashLook(kind), "first flash");
    world.RunFor(0.15f);
    ExpectLook(Now(), RestLook(kind), "between the flashes");
    world.RunFor(0.1f);
    ExpectLook(Now(), FlashLook(kind), "second flash");
    world.RunFor(0.2f);
    ExpectLook(Now(), RestLook(kind), "after the blink");
}

TEST_P(EnemiesDeathKinds, OverlappingBlinksEachRunTheirCourseAndTheLastRestoreLeavesTheStartColours) {
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    death->BlinkAnim();
    world.RunFor(0.15f);
    death->BlinkAnim();
    world.RunFor(0.22f);  // the first blink is resting before its end, the second flashes a second time
    ExpectLook(Now(), FlashLook(kind), "second blink's last flash");
    // The first blink is now 0.47 s old, past its 0.4 s, and the second is 0.32 s old, past its
    // last flash.
    world.RunFor(0.1f);
    ExpectLook(Now(), RestLook(kind), "after both");
}

TEST_P(EnemiesDeathKinds, ASurvivedHitBlinksThroughTheController) {
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    // The look is read with no frame in between, so the hit itself must have started the blink.
    rig.controller->GetDamage(10.0f, nullptr, nullptr);
    ExpectLook(Now(), FlashLook(kind), "hit");
}

// --- Deaths ------------------------------------------------------------------------------------------------

float Lifetime(const Kind kind) {
    // Seconds from the killing hit until the enemy is inactive. The test below checks 0.05 s
    // either side: for 0.4 it must still be active at 0.35 s and gone at 0.45 s.
    switch (kind) {
        case Kind::FlyMinion: return 0.6f;
        case Kind::MinionDevil: return 5.0f;
        default: return 0.4f;
    }
}

TEST_P(EnemiesDeathKinds, TheEnemyIsGoneAtTheEndOfItsDeathAndComesBackInItsOwnColoursAndSize) {
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    rig.controller->GetDamage(1000.0f, nullptr, nullptr);
    world.RunFor(Lifetime(kind) - 0.05f);
    EXPECT_TRUE(active());
    world.RunFor(0.1f);
    EXPECT_FALSE(active());
    // Size and layer are read while the enemy is inactive, so they must be restored by the end of
    // the death and not by the next enable.
    EXPECT_EQ(rig.root->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(rig.root->layer, EnemyController::kLiveEnemyLayer);
    rig.root->SetActive(true);
    // Minion2 returns with a body alpha of 64/255, about 0.25, where the other kinds get the start
    // colour unchanged.
    EXPECT_EQ(Now().body,
              kind == Kind::Minion2 ? test::kBodyColor.WithAlpha(64.0f / 255.0f) : test::kBodyColor);
    EXPECT_EQ(Now().horn, test::kHornColor);
}

TEST_F(EnemiesDeath, ADeathEndingInTheFrameItsShrinkFinishesStillLeavesThePooledEnemyItsSize) {
    // Uneven frames, as on a phone: the shrink starts in a short frame, so it finishes in the same long
    // frame in which the death routine puts the body back, after the controller's reset. The enemy would
    // come back at scale 0: invisible and too small for any bullet to hit.
    MakeEnemy(Kind::Minion);
    world.Frame();
    rig.controller->Die();
    // Four steps make 0.31 s and the fifth 0.41 s, so the 0.4 s death ends within the last one.
    for (const float frame : {0.1f, 0.09f, 0.02f, 0.1f, 0.1f}) world.engine.Step(frame);
    ASSERT_FALSE(active());
    rig.root->SetActive(true);
    // Gives any leftover shrink time to act on the revived enemy before its size is read.
    world.RunFor(0.5f);
    EXPECT_EQ(rig.root->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_P(EnemiesDeathKinds, DeathOnAnInactiveEnemyDoesNothing) {
    MakeEnemy(GetParam());
    world.Frame();
    rig.root->SetActive(false);
    death->Death();
    rig.root->SetActive(true);
    // Outlasts the longest death, MinionDevil's 5 s, so a death that had started after all would
    // show.
    world.RunFor(6.0f);
    EXPECT_TRUE(active());
    EXPECT_EQ(rig.root->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    // Evil bursts with effect 40, Minion and MinionDevil with effect 0, so both lists have to be
    // empty.
    EXPECT_TRUE(world.ShownEffects(0).empty());
    EXPECT_TRUE(world.ShownEffects(40).empty());
}

TEST_P(EnemiesDeathKinds, DeactivatedMidBlinkItComesBackWithItsStartColoursButNotItsStartHsv) {
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    death->BlinkAnim();
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    // Built from the flash look because the HSV values stay as the interrupted flash left them, -1
    // for the parts it changed. Only the colours and the emission are put back, with Evil's horn
    // HSV as the exception.
    Look expected = FlashLook(kind);
    expected.body = kind == Kind::Minion2 ? test::kBodyColor.WithAlpha(64.0f / 255.0f) : test::kBodyColor;
    expected.horn = test::kHornColor;
    expected.head = test::kHeadColor;
    expected.bodyEmission = test::kEmissionColor;
    if (kind == Kind::Evil) expected.hornHsv = test::kBodyHsv;
    ExpectLook(Now(), expected, "back from the pool");
}

TEST_P(EnemiesDeathKinds, DeactivatedMidDeathItComesBackWithItsStartColours) {
    const Kind kind = GetParam();
    MakeEnemy(kind);
    world.Frame();
    rig.controller->Die();
    // Well inside the shortest death of 0.4 s, so no kind has finished by itself when it is
    // switched off.
    world.RunFor(0.1f);
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_EQ(Now().body,
              kind == Kind::Minion2 ? test::kBodyColor.WithAlpha(64.0f / 255.0f) : test::kBodyColor);
    EXPECT_EQ(Now().horn, test::kHornColor);
}

// Runs each parameterised test once per kind, with KindName supplying the suffix. A kind left out
// of this list is not covered by any of them.
INSTANTIATE_TEST_SUITE_P(EnemiesDeath, EnemiesDeathKinds,
                         ::testing::Values(Kind::Minion, Kind::Evil, Kind::FlyMinion, Kind::Minion2,
                                           Kind::MinionDevil),
                         KindName);

TEST_F(EnemiesDeath, MinionRisesSwellsTurnsRedThenShrinksAndBurstsAtItsModel) {
    MakeEnemy(Kind::Minion);
    world.Frame();
    rig.controller->Die();
    // Waits for the burst itself, at most 0.3 s. ASSERT ends the test here if none shows, since
    // front() must not be called on an empty list.
    ASSERT_TRUE(world.engine.RunUntil([this] { return !world.ShownEffects(0).empty(); }, 0.3f, test::kFrame));
    const Vector3 burst = world.ShownEffects(0).front()->transform().position();
    // Swollen to 1.5 × its start size of 2 and risen by 1 (nearly done when the burst comes): the model,
    // half a unit up in the enemy's own axes, stands near 1 + 0.5 × 3.
    test::ExpectNear(burst, {4.0f, 2.5f, 4.0f}, 0.06f);
    EXPECT_EQ(Now().body, Color::red());
    EXPECT_EQ(Now().horn, test::kHornColor);
    world.RunFor(0.2f);
    EXPECT_FALSE(active());
}

TEST_F(EnemiesDeath, EvilDoesNotRiseFadesBodyAndHornsToWhiteAndBurstsAboveItself) {
    MakeEnemy(Kind::Evil);
    world.Frame();
    rig.controller->Die();
    world.RunFor(0.18f);
    EXPECT_NEAR(rig.root->transform().position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(rig.root->transform().localScale().x, 2.4f, 0.01f);  // 1.2 × its start size of 2
    ASSERT_TRUE(
        world.engine.RunUntil([this] { return !world.ShownEffects(40).empty(); }, 0.1f, test::kFrame));
    // One unit above the enemy, whatever its scale. At the model it would be 0.5 × 2.4 = 1.2 up.
    test::ExpectNear(world.ShownEffects(40).front()->transform().position(), {4.0f, 1.0f, 4.0f});
    EXPECT_TRUE(world.ShownEffects(0).empty());
    EXPECT_EQ(Now().body, Color::white());
    EXPECT_EQ(Now().horn, Color::white());
    EXPECT_FLOAT_EQ(Now().hornHsv, -1.0f);
    world.RunFor(0.2f);
    ASSERT_FALSE(active());
    // Read while the enemy is still inactive: the death puts the horn's HSV back before it ends,
    // without waiting for an enable.
    EXPECT_FLOAT_EQ(rig.hornRenderer->material()->GetFloat("_HSV_S"), test::kBodyHsv);
}

TEST_F(EnemiesDeath, FlyMinionSwellsToAFixedSizeWhateverItsOwn) {
    MakeEnemy(Kind::FlyMinion);
    world.Frame();
    rig.controller->Die();
    world.RunFor(0.28f);
    // The enemy starts at scale 2, so here it goes down to 1.5; a factor of 1.5 on its own size
    // would give 3.
    EXPECT_NEAR(rig.root->transform().localScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(rig.root->transform().position().y, 1.0f, 0.02f);
}

TEST_F(EnemiesDeath, MinionDevilFallsBurstsThenSinksOneUnitBeforeItGoes) {
    MakeEnemy(Kind::MinionDevil);
    world.Frame();
    rig.controller->Die();
    EXPECT_TRUE(rig.anim->GetTrigger("isDie"));
    // No frame has run since Die(), so the trigger and the burst must both come from the call
    // itself.
    ASSERT_EQ(world.ShownEffects(0).size(), 1u);
    test::ExpectNear(world.ShownEffects(0).front()->transform().position(),
                     rig.model->transform().position());
    EXPECT_EQ(Now().body, test::kBodyColor);  // no colour or size tweens
    world.RunFor(3.9f);
    EXPECT_NEAR(rig.root->transform().position().y, 0.0f, 1e-5f);
    EXPECT_EQ(rig.root->transform().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    // Now 4.95 s into the 5 s death: the sinking happens after the 3.9 s check and is complete
    // just before the enemy goes.
    world.RunFor(1.05f);
    EXPECT_NEAR(rig.root->transform().position().y, -1.0f, 0.01f);
}

TEST_F(EnemiesDeath, ABlinkTintsOnlyThisEnemysOwnCopyOfASharedMaterial) {
    const std::shared_ptr<Material> shared = test::ModelMaterial(test::kBodyColor);
    const auto share = [&shared](test::EnemyRig& r) { r.bodyRenderer->SetSharedMaterial(shared); };
    MakeEnemy(Kind::Minion, Numbers(), share);
    // Copied because the next MakeEnemy call replaces `rig` and `death`.
    const test::EnemyRig first = rig;
    IDeath* firstDeath = death;
    MakeEnemy(Kind::Minion, Numbers(), share);
    world.Frame();
    firstDeath->BlinkAnim();
    EXPECT_EQ(first.bodyRenderer->material()->GetColor("_Color"), Color::white());
    EXPECT_EQ(rig.bodyRenderer->material()->GetColor("_Color"), test::kBodyColor);
    EXPECT_EQ(shared->GetColor("_Color"), test::kBodyColor);
}

TEST_F(EnemiesDeath, ChangeColorClampsAndStepsFromWhereThePreviousStepLeft) {
    MakeEnemy(Kind::Minion);
    world.Frame();
    EnemyDeath& minion = *rig.root->GetComponent<MinionDeath>();
    // Each call moves the body colour towards red by the given share of the remaining distance. A
    // green of 0.8 would go to 0.4, then 0.2. Shares are clamped to 0 to 1, so -3 changes nothing
    // and 7 lands exactly on red.
    minion.ChangeColor(0.5f);
    const Color half = Now().body;
    EXPECT_NEAR(half.r, (test::kBodyColor.r + 1.0f) / 2.0f, 1e-6f);
    EXPECT_NEAR(half.g, test::kBodyColor.g / 2.0f, 1e-6f);
    minion.ChangeColor(0.5f);  // half of what is left
    EXPECT_NEAR(Now().body.g, test::kBodyColor.g / 4.0f, 1e-6f);
    minion.ChangeColor(-3.0f);
    EXPECT_NEAR(Now().body.g, test::kBodyColor.g / 4.0f, 1e-6f);
    minion.ChangeColor(7.0f);
    EXPECT_EQ(Now().body, Color::red());
}

class EnemiesDeathExhausted : public EnemiesDeath {
protected:
    // Replaces the base SetUp without calling it, because the pool options must be set before
    // Build() uses them. With no copies and no growth, the pool has no burst to hand out.
    void SetUp() override {
        world.options.pool.effectCopies = 0;
        world.options.pool.mayGrow = false;
        world.Build();
    }
};

TEST_F(EnemiesDeathExhausted, WithoutABurstEffectTheEnemyStillGoes) {
    MakeEnemy(Kind::Evil);
    world.Frame();
    rig.controller->Die();
    // Just past Evil's 0.4 s, so the missing effect may neither stop the death nor delay it.
    world.RunFor(0.45f);
    EXPECT_FALSE(active());
}

}  // namespace
}  // namespace wb
