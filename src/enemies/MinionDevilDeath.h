#pragma once

#include <memory>

#include "enemies/EnemyDeath.h"
#include "platform/math/Color.h"

namespace wb {

// A three-part model (body, head, horns) that flashes like MinionDeath but dies by its own animation:
// it falls, bursts and sinks into the ground.
class MinionDevilDeath : public EnemyDeath {
public:
    Renderer* headRenderer = nullptr;
    std::shared_ptr<Material> headMat;
    Color startHeadColor;

    void Awake() override;
    void OnDisable() override;

protected:
    void FlashColors() override;
    void RestoreColors() override;
    Routine DeathAnim() override;
};

}  // namespace wb
