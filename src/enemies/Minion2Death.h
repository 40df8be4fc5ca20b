#pragma once

#include "enemies/EnemyDeath.h"
#include "platform/math/Color.h"

namespace wb {

// A see-through body that glows: the flash whitens the body's emission and the horn particles, and no
// "_HSV_S" is used. Dies like MinionDeath.
class Minion2Death : public EnemyDeath {
public:
    // The body is see-through at this alpha.
    static constexpr float kBodyAlpha = 64.0f / 255.0f;

    Color startBodyEmissionColor;

    void Awake() override;
    void OnDisable() override;

protected:
    void FlashColors() override;
    void RestoreColors() override;
};

}  // namespace wb
