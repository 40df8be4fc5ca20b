#include "enemies/EvilDeath.h"

#include "platform/render/Material.h"

namespace wb {

void EvilDeath::OnDisable() {
    MinionDeath::OnDisable();
    // The death leaves the horns in their flash look.
    hornMat->SetFloat("_HSV_S", hsv);
}

void EvilDeath::ChangeColor(const float value) {
    hornMat->SetFloat("_HSV_S", kFlashHsv);
    const Color faded = Toward(bodyMat->GetColor("_Color"), Color::white(), value);
    bodyMat->SetColor("_Color", faded);
    hornMat->SetColor("_Color", faded);
}

EnemyDeath::DeathShape EvilDeath::Shape() const {
    DeathShape shape;
    shape.rise = 0.0f;
    shape.growth = 1.2f;
    shape.effectIndex = PoolEntries::kEvilDeathBurst.index;
    shape.burstAboveEnemy = true;
    shape.burstHeight = 1.0f;
    return shape;
}

}  // namespace wb
