#include "enemies/Minion2Death.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace wb {

void Minion2Death::Awake() {
    bodyMat = bodyRenderer->material();
    startBodyEmissionColor = bodyMat->GetColor("_EmissionColor");
    startBodyColor = bodyMat->GetColor("_Color").WithAlpha(kBodyAlpha);
    // The horns are a particle effect, tinted through its renderer's material.
    hornMat = hornRenderer->material();
    startHornColor = hornMat->GetColor("_Color");
}

void Minion2Death::OnDisable() {
    bodyMat->SetColor("_EmissionColor", startBodyEmissionColor);
    bodyMat->SetColor("_Color", startBodyColor);
    hornMat->SetColor("_Color", startHornColor);
}

void Minion2Death::FlashColors() {
    bodyMat->SetColor("_EmissionColor", Color::white());
    hornMat->SetColor("_Color", Color::white());
}

void Minion2Death::RestoreColors() {
    bodyMat->SetColor("_EmissionColor", startBodyEmissionColor);
    hornMat->SetColor("_Color", startHornColor);
}

}  // namespace wb
