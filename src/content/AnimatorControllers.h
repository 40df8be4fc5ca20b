#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"

namespace wb {

// The animator controllers of the actors, one shared by every copy of its kind. They declare every
// parameter the game code sets, so an animator holds them all from the start (no parameter is added, and
// no memory taken, on a copy's first life); the states behind them come with the models.
namespace AnimatorControllers {

// "x", "z", "attackSpeed" floats; "isRunning" bool; "isHit", "isDie", "isAttack", "isJump", "isJumpDown".
std::shared_ptr<const AnimatorController> HeroBody();
// "wingSpeed" float; "isDive", "isIdle" triggers.
std::shared_ptr<const AnimatorController> HeroWing();
// "isRun" bool; "Attack", "ReadyAttack", "Attack1", "isDie" triggers.
std::shared_ptr<const AnimatorController> Enemy();

}  // namespace AnimatorControllers

}  // namespace wb
