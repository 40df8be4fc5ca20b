#pragma once

#include <memory>

#include "platform/animation/AnimatorController.h"

namespace wb {

// The animator controllers of the actors, one shared by every copy of its kind. Each declares the
// parameter table the game code names beside the code that sets them (an animator takes no other name);
// the states behind them come with the models.
namespace AnimatorControllers {

// HeroBodyParams (player/HeroAnimatorParams.h).
std::shared_ptr<const AnimatorController> HeroBody();
// HeroWingParams (player/HeroAnimatorParams.h).
std::shared_ptr<const AnimatorController> HeroWing();
// MenuHeroParams (menu/MenuHeroAnimatorParams.h): the menu hero's body, idle or celebrating.
std::shared_ptr<const AnimatorController> MenuHeroBody();
// EnemyParams (enemies/EnemyAnimatorParams.h).
std::shared_ptr<const AnimatorController> Enemy();
// BossParams (bosses/BossAnimatorParams.h): Boss2 winds up its dash in "Charge", FlameBoss throws in
// "Throw"; both slam and shoot in "Attack".
std::shared_ptr<const AnimatorController> Boss2();
std::shared_ptr<const AnimatorController> FlameBoss();

}  // namespace AnimatorControllers

}  // namespace wb
