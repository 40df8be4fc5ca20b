#pragma once

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Affine3.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class Image;
class Text;

// The scene's UI flattened into what a renderer draws, back to front: every active, enabled graphic under
// the event system's canvases with its placement and final colour. Rebuilt into the same buffer each
// frame, so steady frames allocate nothing.
//
// The list holds two kinds of item, told apart by `inWorld`, and a renderer draws them in two passes:
//   - World items (under a world-space canvas) are drawn with the 3D scene, after its opaque geometry:
//     depth-tested against it, unlit, alpha-blended, both faces (a billboard may show either side). The
//     quad is `worldCorners`; texture coordinates and fill cuts are those of the unit square as on the
//     screen; glyphs are laid out in layout units (fontSize is in them) and mapped by `layoutToWorld`.
//     The items of one canvas lie in one plane, so draw them in list order with depth writes off (or a
//     small offset per item) and let the order put a bar's fill over its background; take canvases far
//     to near from the camera (`canvas->worldMatrix().origin`).
//   - Screen items are drawn last, over the finished 3D image, in list order: the quad
//     placement.toScreen(layoutRect) in pixels, screenRect when nothing is turned.
// For example a backend would offer
//     void DrawWorldUi(const UiDrawList& list, const Camera& camera);  // inside the scene pass
//     void DrawScreenUi(const UiDrawList& list);                      // after it
class UiDrawList {
public:
    struct Item {
        const Graphic* graphic = nullptr;
        // Exactly one of these is set for the two kinds a renderer knows; both null for a bare Graphic.
        const Image* image = nullptr;
        const Text* text = nullptr;
        // The canvas it is drawn on; world items of one canvas share its plane.
        const Canvas* canvas = nullptr;
        // Layout rectangle and its map to its canvas's surface: on a screen canvas draw the quad
        // toScreen(layoutRect) for turned elements.
        UiPlacement placement;
        // Axis-aligned pixels. Empty for world items, which have no fixed place on the screen, so a pass
        // that forgets to skip them draws nothing.
        Rect screenRect;
        // color × tint.
        Color color;
        // Pixels per reference unit along the element, for font sizes and borders; 0 for world items.
        float pixelScale = 1.0f;
        int canvasSortingOrder = 0;

        // Set for items of a world-space canvas; the rest below is for them only.
        bool inWorld = false;
        // Layout space to world: the canvas's world matrix × the element's placement on the canvas.
        Affine3 layoutToWorld;
        // The drawn quad in world coordinates: lower-left, lower-right, upper-right, upper-left of the
        // element's own rectangle (counter-clockwise seen from the canvas's readable side).
        std::array<Vector3, 4> worldCorners{};
    };

    void Build(const EventSystem& events);
    const std::vector<Item>& items() const { return drawItems; }

private:
    void Visit(const GameObject& node, const UiPlacement& placed, const Canvas& canvas);

    std::vector<Item> drawItems;
};

}  // namespace wb
