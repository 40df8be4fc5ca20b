#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

class EventSystem;
class GameObject;
class Graphic;
class Image;
class Text;

// The scene's UI flattened into what a renderer draws, back to front: every active, enabled graphic under
// the event system's canvases with its placement and final colour. Rebuilt into the same buffer each
// frame, so steady frames allocate nothing.
class UiDrawList {
public:
    struct Item {
        const Graphic* graphic = nullptr;
        // Exactly one of these is set for the two kinds a renderer knows; both null for a bare Graphic.
        const Image* image = nullptr;
        const Text* text = nullptr;
        // Layout rectangle and its map to pixels: draw the quad toScreen(layoutRect) for turned elements.
        UiPlacement placement;
        // Axis-aligned pixels.
        Rect screenRect;
        // color × tint.
        Color color;
        // Pixels per reference unit along the element, for font sizes and borders.
        float pixelScale = 1.0f;
        int canvasSortingOrder = 0;
    };

    void Build(const EventSystem& events);
    const std::vector<Item>& items() const { return drawItems; }

private:
    void Visit(const GameObject& node, const UiPlacement& placed, int sortingOrder);

    std::vector<Item> drawItems;
};

}  // namespace wb
