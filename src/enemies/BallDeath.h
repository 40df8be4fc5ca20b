#pragma once

#include "enemies/IDeath.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class BallController;
class EnemyController;

// The splitting ball's death: a killed ball of size n ≥ 2 gives way at once to two balls of size n − 1
// from its own pool, which hop apart; a killed ball of size 1 is gone. A ball with the boss bar counts it
// down at every death, and the last death wins the run.
class BallDeath : public Component, public IDeath {
public:
    BallController* ballController = nullptr;
    EnemyController* enemyController = nullptr;
    // The ball died without splitting: when it is put away it becomes a fresh ball of the largest size.
    bool isDead = false;

    void Death() override;
    // Balls do not blink.
    void BlinkAnim() override {}

    void OnDisable() override;

private:
    // One piece of size `size` hopping towards `_dir`; false when the pool had none to give.
    bool MakePiece(int size, Vector3 _dir) const;
    // Takes `deaths` off the shared boss count, shows it on the bar, and wins the run when none is left.
    void CountDown(float deaths) const;
};

}  // namespace wb
