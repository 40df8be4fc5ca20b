#include "enemies/MinionDeath.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace wb {

void MinionDeath::Awake() {
    bodyMat = bodyRenderer->material();
    startBodyColor = bodyMat->GetColor("_Color");
    hsv = bodyMat->GetFloat("_HSV_S");
    hornMat = hornRenderer->material();
    startHornColor = hornMat->GetColor("_Color");
}

void MinionDeath::OnDisable() {
    // A pooled enemy comes back in its own colours.
    bodyMat->SetColor("_Color", startBodyColor);
    hornMat->SetColor("_Color", startHornColor);
}

void MinionDeath::FlashColors() {
    for (Material* const mat : {bodyMat.get(), hornMat.get()}) {
        mat->SetFloat("_HSV_S", kFlashHsv);
        mat->SetColor("_Color", Color::white());
    }
}

void MinionDeath::RestoreColors() {
    bodyMat->SetFloat("_HSV_S", hsv);
    bodyMat->SetColor("_Color", startBodyColor);
    hornMat->SetFloat("_HSV_S", hsv);
    hornMat->SetColor("_Color", startHornColor);
}

}  // namespace wb
