#pragma once

#include "platform/math/Color.h"

namespace wb {

class Material;

// The material properties the scene shaders read, with the look of an unset property: "_Color" white,
// "_EmissionColor" black, "_HSV_S" 0, no outline, no rim.
struct GlMaterialValues {
    Color color = Color::white();
    Color emission = Color::black();
    Color outlineColor = Color::black();
    // Alpha is the rim's strength; 0 draws none.
    Color rim = Color::clear();
    float hsvS = 0.0f;
    // World units; 0 draws no outline.
    float outline = 0.0f;

    // A null material reads as all defaults.
    static GlMaterialValues From(const Material* material);

    // Drawn blended after the opaque geometry, without depth writes.
    bool translucent() const { return color.a < 1.0f; }
    bool outlined() const { return outline > 0.0f; }
};

}  // namespace wb
