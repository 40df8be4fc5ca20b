/*
 * Saves the body's emission and colour and the horns' colour in Awake, flashes through emission
 * and horn colour, and writes the saved values back.
 */
#include "enemies/Minion2Death.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace wb {

void Minion2Death::Awake() {
    bodyMat = bodyRenderer->material();
    startBodyEmissionColor = bodyMat->GetColor(MaterialProperty::EmissionColor);
    // Only the saved copy gets the fixed alpha, so OnDisable writes it back whatever alpha the
    // material held.
    startBodyColor = bodyMat->GetColor(MaterialProperty::Color).WithAlpha(kBodyAlpha);
    // The horns are a particle effect, tinted through its renderer's material.
    hornMat = hornRenderer->material();
    startHornColor = hornMat->GetColor(MaterialProperty::Color);
}

void Minion2Death::OnDisable() {
    bodyMat->SetColor(MaterialProperty::EmissionColor, startBodyEmissionColor);
    bodyMat->SetColor(MaterialProperty::Color, startBodyColor);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

void Minion2Death::FlashColors() {
    bodyMat->SetColor(MaterialProperty::EmissionColor, Color::white());
    hornMat->SetColor(MaterialProperty::Color, Color::white());
}

// The body's main colour is left out because the flash never touches it.
void Minion2Death::RestoreColors() {
    bodyMat->SetColor(MaterialProperty::EmissionColor, startBodyEmissionColor);
    hornMat->SetColor(MaterialProperty::Color, startHornColor);
}

}  // namespace wb
