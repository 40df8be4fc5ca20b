#include "content/AnimatorControllers.h"

namespace wb::AnimatorControllers {

namespace {

std::shared_ptr<const AnimatorController> MakeHeroBody() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("x");
    controller->AddFloat("z");
    controller->AddFloat("attackSpeed", 1.0f);
    controller->AddBool("isRunning");
    for (const char* trigger : {"isHit", "isDie", "isAttack", "isJump", "isJumpDown"})
        controller->AddTrigger(trigger);
    return controller;
}

std::shared_ptr<const AnimatorController> MakeHeroWing() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("wingSpeed", 1.0f);
    controller->AddTrigger("isDive");
    controller->AddTrigger("isIdle");
    return controller;
}

std::shared_ptr<const AnimatorController> MakeEnemy() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("isRun");
    for (const char* trigger : {"Attack", "ReadyAttack", "Attack1", "isDie"}) controller->AddTrigger(trigger);
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> HeroBody() {
    static const std::shared_ptr<const AnimatorController> controller = MakeHeroBody();
    return controller;
}

std::shared_ptr<const AnimatorController> HeroWing() {
    static const std::shared_ptr<const AnimatorController> controller = MakeHeroWing();
    return controller;
}

std::shared_ptr<const AnimatorController> Enemy() {
    static const std::shared_ptr<const AnimatorController> controller = MakeEnemy();
    return controller;
}

}  // namespace wb::AnimatorControllers
