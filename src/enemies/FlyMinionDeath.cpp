/*
 * Gives the shared death animation slower steps and an absolute swell size of 1.5.
 */
#include "enemies/FlyMinionDeath.h"

namespace wb {

EnemyDeath::DeathShape FlyMinionDeath::Shape() const {
    DeathShape shape;
    shape.step = 0.3f;
    shape.growth = 1.5f;
    shape.growthOfStartScale = false;
    shape.shrinkBeforeActiveCheck = true;
    return shape;
}

}  // namespace wb
