/*
 * Reshapes the common death into a fade to white without a rise, and resets the horns when the
 * enemy is disabled.
 */
#include "enemies/EvilDeath.h"

#include "platform/render/Material.h"

namespace wb {

void EvilDeath::OnDisable() {
    MinionDeath::OnDisable();
    // The death leaves the horns in their flash look.
    hornMat->SetFloat(MaterialProperty::HsvS, hsv);
}

void EvilDeath::ChangeColor(const float value) {
    hornMat->SetFloat(MaterialProperty::HsvS, kFlashHsv);
    const Color faded = Toward(bodyMat->GetColor(MaterialProperty::Color), Color::white(), value);
    bodyMat->SetColor(MaterialProperty::Color, faded);
    // The horns take the body's faded colour, not a fade of their own, so both parts turn white
    // together.
    hornMat->SetColor(MaterialProperty::Color, faded);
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
