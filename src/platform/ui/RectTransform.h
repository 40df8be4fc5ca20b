#pragma once

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

class Canvas;

// The rectangle of a UI element, authored relative to its parent's rectangle in the canvas's reference
// units. Lives beside the object's Transform, whose local scale (and turn about z) applies about the
// pivot to the element and everything under it; the Transform's position plays no part (a world-space
// canvas's own object is the exception: its whole Transform places the canvas in the scene).
//
// The anchors are fractions of the parent's rectangle; with both equal the element has the fixed size
// `sizeDelta`, with them apart it stretches and `sizeDelta` is added to the stretched size.
// `anchoredPosition` is the pivot's offset from the anchor point. Screen pixels: origin bottom-left, y up.
//
// A screen canvas's children anchor inside the part of the screen its device leaves uncovered (a notch, a
// home bar): `ignoreSafeArea` anchors one to the whole screen instead, for backdrops and covers that
// should reach the edges; its own children anchor inside the uncovered part again.
//
// Under a world-space canvas the "screen" of the screen queries below is the canvas's own plane (canvas
// units, origin at the canvas's pivot); WorldCorners carries it into the scene. Pointers never hit there.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    // Where the element sits when its screen canvas's safe area is wider than tall, if not as above (a
    // column beside what the scene shows in the middle, instead of rows under it). SetScreenPosition moves
    // the element in the placement in use; the setters below (anchors, offsets, stretch) set the fields.
    struct Anchoring {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta{100.0f, 100.0f};
    };
    std::optional<Anchoring> onWideScreen;
    // See the class comment: set on full-screen backdrops directly under a screen canvas.
    bool ignoreSafeArea = false;
    // A panel laid out for an upright screen keeps its layout on a short one: when its rectangle reaches
    // beyond the rectangle it anchors to, it shrinks uniformly about its pivot until it lies inside.
    bool shrinkToFit = false;

    // The element's rectangle in reference units relative to its pivot, before any scale.
    Rect rect() const;
    // The element's final rectangle in screen pixels, scales included (bounds, when turned).
    Rect ScreenRect() const;
    // Whether the point (screen pixels) lies on the element as drawn; always false in the world.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The corners as drawn (lower-left, lower-right, upper-right, upper-left): world coordinates under a
    // world-space canvas, screen pixels at z = 0 under a screen one.
    std::array<Vector3, 4> WorldCorners() const;
    // The pivot in screen pixels. Setting it moves `anchoredPosition` so the pivot lands on the point.
    Vector2 screenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Corners as offsets from the anchor corners: lower-left from anchorMin's, upper-right from anchorMax's.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 lowerLeft, Vector2 upperRight);
    // Fills the parent, inset by `inset` on every side.
    void StretchToParent(float inset = 0.0f);

    // The whole chain up to the canvas.
    UiPlacement placement() const;
    // One link of the chain: where this element sits inside a parent placed at `parent`.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    // Placement of any object of a UI tree: a canvas gives its own (the screen, or its world rectangle),
    // an object without a rect transform takes its parent's placement, an object under no canvas sits in
    // the screen at scale 1.
    static UiPlacement PlacementOf(const GameObject& object);
    // The child's placement given its parent's, by the same rules, without walking up again.
    static UiPlacement PlaceChild(const GameObject& child, const UiPlacement& parent);

    RectTransform* parentRect() const;
    Canvas* canvas() const;

private:
    UiPlacement ParentPlacement() const;
    // The rectangle the anchors are fractions of: the parent's, inside the safe area where it applies.
    Rect AnchorRect(const UiPlacement& parent) const;
    // The anchoring in use inside `parent`: onWideScreen on a wide screen when set, the fields otherwise.
    Anchoring AnchoringIn(const UiPlacement& parent) const;
    // Pivot position in layout space before anchoredPosition is added.
    static Vector2 AnchorReference(const Anchoring& anchoring, const Rect& parentLayout);
};

}  // namespace wb
