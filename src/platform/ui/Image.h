#pragma once

#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace wb {

// A sprite (or a flat colour without one) stretched over the element's rectangle. A filled image shows
// only the part given by `fillAmount`: bars for experience, stage quota, boss health and loading.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Name of the sprite in the renderer's atlas; empty draws the colour alone.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    // Radial fills only.
    bool fillClockwise = true;
    // 0..1; values outside are read as the nearest end.
    float fillAmount = 1.0f;

    float clampedFillAmount() const;
    // The drawn part as a sub-rectangle of the unit square, which is also its texture coordinates: the
    // whole square unless a horizontal or vertical fill cuts it (a radial fill reports the whole square and
    // leaves the cut to FillCovers).
    Rect FillUvRect() const;
    // Whether the point `uv` of the unit square is drawn, for every fill method.
    bool FillCovers(Vector2 uv) const;
};

}  // namespace wb
