#pragma once

#include "enemies/EnemyDeath.h"

namespace wb {

// The common death: the body and horns flash white through "_HSV_S"; the enemy rises, swells, turns red,
// shrinks and bursts.
class MinionDeath : public EnemyDeath {
public:
    // The body material's "_HSV_S" when created, restored after each flash.
    float hsv = 0.0f;

    void Awake() override;
    void OnDisable() override;

protected:
    void FlashColors() override;
    void RestoreColors() override;
};

}  // namespace wb
