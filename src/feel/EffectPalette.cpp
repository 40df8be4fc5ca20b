#include "feel/EffectPalette.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "run/AccessSettings.h"

namespace wb {

void EffectPalette::Start() { Update(); }

void EffectPalette::Update() {
    const bool wanted = CurrentAccessSetting(engine(), &AccessSettings::colourBlindPalette);
    if (wanted == shown) return;
    // The materials are looked for the first time the palette is wanted: until then they keep their
    // authored colours, and a scene whose player never asks for it pays nothing for the search.
    if (!collected) Collect();
    Show(wanted);
}

void EffectPalette::Collect() {
    collected = true;
    entries.clear();
    for (Renderer* renderer : scene().FindObjectsOfType<Renderer>(true)) {
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials) {
            if (material == nullptr) continue;
            const auto swap = std::find_if(colourBlind.begin(), colourBlind.end(),
                                           [&](const Swap& s) { return s.material == material->name; });
            if (swap == colourBlind.end()) continue;
            const bool known = std::any_of(entries.begin(), entries.end(),
                                           [&](const Entry& e) { return e.material == material; });
            if (known) continue;
            Entry entry{material, &*swap, material->GetColor(MaterialProperty::Color), std::nullopt};
            // A material without a glow of its own gets a black one back from the palette's.
            if (material->HasProperty(MaterialProperty::EmissionColor) || swap->emission)
                entry.normalEmission = material->GetColor(MaterialProperty::EmissionColor);
            entries.push_back(entry);
        }
    }
}

void EffectPalette::Show(const bool colourBlindColours) {
    shown = colourBlindColours;
    for (const Entry& entry : entries) {
        Material& material = *entry.material;
        material.SetColor(MaterialProperty::Color, colourBlindColours ? entry.swap->color : entry.normal);
        // A swap without its own emission keeps the authored glow.
        const std::optional<Color> emission =
            colourBlindColours && entry.swap->emission ? entry.swap->emission : entry.normalEmission;
        if (emission) material.SetColor(MaterialProperty::EmissionColor, *emission);
    }
}

}  // namespace wb
