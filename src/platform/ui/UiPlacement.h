#pragma once

#include "platform/ui/Affine2.h"
#include "platform/ui/Rect.h"

namespace wb {

// Where a UI element sits: its rectangle in its canvas's layout space (reference units, laid out as if
// nothing were scaled) and the map that takes that space to screen pixels (canvas scale, then every local
// scale and turn on the way down).
struct UiPlacement {
    Rect layoutRect;
    Affine2 toScreen;

    Rect screenBounds() const { return toScreen.Bounds(layoutRect); }
    // Exact for turned elements: the point is taken back into layout space.
    bool Contains(Vector2 screenPoint) const {
        Affine2 inverse;
        return toScreen.TryInvert(inverse) && layoutRect.Contains(inverse.Apply(screenPoint));
    }
};

}  // namespace wb
