#include "backends/gl/GlMaterialValues.h"

#include "platform/render/Material.h"

namespace wb {

GlMaterialValues GlMaterialValues::From(const Material* const material) {
    GlMaterialValues values;
    if (material == nullptr) return values;
    // One walk over each list instead of a lookup per name: every renderer is read every frame.
    for (const auto& [name, value] : material->colors()) {
        if (name == MaterialProperty::Color)
            values.color = value;
        else if (name == MaterialProperty::EmissionColor)
            values.emission = value;
        else if (name == MaterialProperty::OutlineColor)
            values.outlineColor = value;
        else if (name == MaterialProperty::RimColor)
            values.rim = value;
    }
    for (const auto& [name, value] : material->floats()) {
        if (name == MaterialProperty::HsvS)
            values.hsvS = value;
        else if (name == MaterialProperty::Outline)
            values.outline = value;
    }
    return values;
}

}  // namespace wb
