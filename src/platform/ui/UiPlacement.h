#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/Affine3.h"
#include "platform/ui/Rect.h"

namespace wb {

// Where a UI element sits: its rectangle in its canvas's layout space (reference units, laid out as if
// nothing were scaled) and the map that takes that space to its canvas's surface (canvas scale, then every
// local scale and turn on the way down).
//
// On a screen-space canvas the surface is the screen, in pixels. On a world-space canvas it is the
// canvas's own plane, in canvas units with the origin at the canvas's pivot, and `canvasToWorld` carries
// that plane into the scene.
struct UiPlacement {
    Rect layoutRect;
    Affine2 toScreen;
    // Set under a world-space canvas; identity otherwise, so world queries on a screen element answer in
    // pixels at z = 0.
    bool inWorld = false;
    Affine3 canvasToWorld;
    // Set on a screen canvas's own placement: the part of the screen the device leaves uncovered, in layout
    // space. The first element down the chain that does not ignore it anchors inside it and clears it;
    // an element that ignores it (a backdrop filling the screen) passes it on to its children.
    bool safeAreaPending = false;
    Rect safeArea;
    // Whether the screen canvas's safe area is wider than tall, which picks RectTransform::onWideScreen.
    bool wide = false;

    Rect screenBounds() const { return toScreen.Bounds(layoutRect); }
    // Exact for turned elements: the point is taken back into layout space. Never true in the world:
    // world-space canvases take no pointers, and a screen point means nothing on their plane.
    bool Contains(Vector2 screenPoint) const {
        Affine2 inverse;
        return !inWorld && toScreen.TryInvert(inverse) && layoutRect.Contains(inverse.Apply(screenPoint));
    }

    // Layout space straight to world coordinates: what a renderer applies to the quad, fill cut and glyphs.
    Affine3 layoutToWorld() const { return canvasToWorld * toScreen; }
    // The corners as drawn, counter-clockwise from lower-left: lower-left, lower-right, upper-right,
    // upper-left (in the element's own axes, so "lower-left" stays the same corner when it is turned).
    std::array<Vector3, 4> WorldCorners() const {
        const Affine3 map = layoutToWorld();
        const Rect& r = layoutRect;
        return {map.Apply(r.min()), map.Apply(Vector2(r.xMax(), r.y)), map.Apply(r.max()),
                map.Apply(Vector2(r.x, r.yMax()))};
    }
};

}  // namespace wb
