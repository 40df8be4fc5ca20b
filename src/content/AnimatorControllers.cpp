#include "content/AnimatorControllers.h"

#include "bosses/BossAnimatorParams.h"
#include "enemies/EnemyAnimatorParams.h"
#include "menu/MenuHeroAnimatorParams.h"
#include "player/HeroAnimatorParams.h"

namespace wb::AnimatorControllers {

namespace {

// A charge lasts two seconds; one left without its shot (the flier died) gives up after three.
constexpr float kChargeGiveUp = 3.0f;
// One shot of the hero at "attackSpeed" 1.
constexpr float kHeroAttackSeconds = 0.3f;

std::shared_ptr<const AnimatorController> MakeHeroBody() {
    auto controller = std::make_shared<AnimatorController>(HeroBodyParams::all);
    // The states the hero's pose reads: a short flinch on a hit, the fall on death, the teleport's flight;
    // and the shot of each volley, quicker with every fire-rate skill.
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Attack", kHeroAttackSeconds, false);
    controller->SetStateSpeedParameter("Attack", HeroBodyParams::attackSpeed);
    controller->AddState("Hit", 0.3f, false);
    controller->AddState("Die", 1.0f, false);
    controller->AddState("Jump", 1.0f, true);
    controller->AddAnyStateTransition("Die").WhenTrigger(HeroBodyParams::isDie);
    controller->AddAnyStateTransition("Hit").WhenTrigger(HeroBodyParams::isHit);
    controller->AddTransition("Hit", "Idle").WithExitTime(1.0f);
    controller->AddAnyStateTransition("Jump").WhenTrigger(HeroBodyParams::isJump);
    controller->AddTransition("Jump", "Idle").WhenTrigger(HeroBodyParams::isJumpDown);
    // From rest only, so a shot never cuts a flinch or a jump short.
    controller->AddTransition("Idle", "Attack").WhenTrigger(HeroBodyParams::isAttack);
    controller->AddTransition("Attack", "Idle").WithExitTime(1.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> MakeHeroWing() {
    auto controller = std::make_shared<AnimatorController>(HeroWingParams::all);
    // The wings fold back from a dive until told to fly again.
    controller->AddState("Fly", 1.0f, true);
    controller->AddState("Dive", 1.0f, true);
    controller->AddAnyStateTransition("Dive").WhenTrigger(HeroWingParams::isDive);
    controller->AddAnyStateTransition("Fly").WhenTrigger(HeroWingParams::isIdle);
    return controller;
}

// The celebration lasts as long as the charging effect swells.
constexpr float kMenuLevelUpSeconds = 1.3f;

std::shared_ptr<const AnimatorController> MakeMenuHeroBody() {
    auto controller = std::make_shared<AnimatorController>(MenuHeroParams::all);
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("LevelUp", kMenuLevelUpSeconds, false);
    controller->AddAnyStateTransition("LevelUp").WhenTrigger(MenuHeroParams::isLevelUp);
    controller->AddTransition("LevelUp", "Idle").WithExitTime(1.0f);
    return controller;
}

std::shared_ptr<const AnimatorController> MakeEnemy() {
    auto controller = std::make_shared<AnimatorController>(EnemyParams::all);
    // The states the enemy's pose reads. "Attack1" is the fire bomb's throw, played as slowly as the bomb
    // forms; a charge ("ReadyAttack") ends in its shot, or by itself if the shot never comes.
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    controller->AddState("Attack", 0.6f, false);
    controller->AddState("Charge", 1.0f, false);
    controller->AddState("Throw", 1.0f, false);
    controller->AddState("Die", 1.0f, false);
    controller->AddAnyStateTransition("Die").WhenTrigger(EnemyParams::isDie);
    controller->AddAnyStateTransition("Attack").WhenTrigger(EnemyParams::Attack);
    controller->AddAnyStateTransition("Charge").WhenTrigger(EnemyParams::ReadyAttack);
    controller->AddAnyStateTransition("Throw").WhenTrigger(EnemyParams::Attack1);
    controller->AddTransition("Idle", "Run").WhenBool(EnemyParams::isRun, true);
    controller->AddTransition("Run", "Idle").WhenBool(EnemyParams::isRun, false);
    controller->AddTransition("Attack", "Idle").WithExitTime(1.0f);
    controller->AddTransition("Charge", "Idle").WithExitTime(kChargeGiveUp);
    controller->AddTransition("Throw", "Idle").WithExitTime(1.0f);
    return controller;
}

// The states the enemies' pose reads, driven by a boss's triggers: "Attack0" and "Attack2" strike,
// "Attack1" holds `secondAttack` (the dash's wind-up or the throw) for `secondSeconds`, "isIdle" ends
// any of them.
std::shared_ptr<const AnimatorController> MakeBoss(const char* secondAttack, const float secondSeconds) {
    auto controller = std::make_shared<AnimatorController>(BossParams::all);
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    controller->AddState("Attack", 0.6f, false);
    controller->AddState(secondAttack, secondSeconds, false);
    controller->AddState("Die", 1.0f, false);
    controller->AddAnyStateTransition("Die").WhenTrigger(BossParams::isDie);
    controller->AddAnyStateTransition("Attack").WhenTrigger(BossParams::Attack0);
    controller->AddAnyStateTransition("Attack").WhenTrigger(BossParams::Attack2);
    controller->AddAnyStateTransition(secondAttack).WhenTrigger(BossParams::Attack1);
    controller->AddAnyStateTransition("Idle").WhenTrigger(BossParams::isIdle);
    controller->AddTransition("Idle", "Run").WhenBool(BossParams::isRun, true);
    controller->AddTransition("Run", "Idle").WhenBool(BossParams::isRun, false);
    controller->AddTransition("Attack", "Idle").WithExitTime(1.0f);
    controller->AddTransition(secondAttack, "Idle").WithExitTime(1.0f);
    return controller;
}

// Boss2's dash winds up for 1.5 s; FlameBoss's bomb forms for a second.
constexpr float kDashWindUpSeconds = 1.5f;
constexpr float kThrowSeconds = 1.0f;

}  // namespace

std::shared_ptr<const AnimatorController> HeroBody() {
    static const std::shared_ptr<const AnimatorController> controller = MakeHeroBody();
    return controller;
}

std::shared_ptr<const AnimatorController> HeroWing() {
    static const std::shared_ptr<const AnimatorController> controller = MakeHeroWing();
    return controller;
}

std::shared_ptr<const AnimatorController> MenuHeroBody() {
    static const std::shared_ptr<const AnimatorController> controller = MakeMenuHeroBody();
    return controller;
}

std::shared_ptr<const AnimatorController> Enemy() {
    static const std::shared_ptr<const AnimatorController> controller = MakeEnemy();
    return controller;
}

std::shared_ptr<const AnimatorController> Boss2() {
    static const std::shared_ptr<const AnimatorController> controller =
        MakeBoss("Charge", kDashWindUpSeconds);
    return controller;
}

std::shared_ptr<const AnimatorController> FlameBoss() {
    static const std::shared_ptr<const AnimatorController> controller = MakeBoss("Throw", kThrowSeconds);
    return controller;
}

}  // namespace wb::AnimatorControllers
