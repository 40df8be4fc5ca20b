/*
 * Saves the body and horn colours in Awake and writes them back after each flash and when the
 * enemy is disabled. Awake must come first, since the other methods use the materials and saved
 * values it sets.
 */
#include "enemies/MinionDeath.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace wb {

void MinionDeath::Awake() {
    bodyMat = bodyRenderer->material();
    startBodyColor = bodyMat->GetColor(MaterialProperty::Color);
    hsv = bodyMat->GetFloat(MaterialProperty::HsvS);
    hornMat = hornRenderer->material();
    startHornColor = hornMat->GetColor(MaterialProperty::Color);
}

void MinionDeath::OnDisable() {
    // A pooled enemy comes back in its own colours.
    bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

void MinionDeath::FlashColors() {
    // The raw pointers serve only this loop; the shared pointers in the members keep the materials
    // alive.
    for (Material* const mat : {bodyMat.get(), hornMat.get()}) {
        mat->SetFloat(MaterialProperty::HsvS, kFlashHsv);
        mat->SetColor(MaterialProperty::Color, Color::white());
    }
}

void MinionDeath::RestoreColors() {
    bodyMat->SetFloat(MaterialProperty::HsvS, hsv);
    bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
    hornMat->SetFloat(MaterialProperty::HsvS, hsv);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

}  // namespace wb
