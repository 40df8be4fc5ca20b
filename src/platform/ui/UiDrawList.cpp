/*
 * Flattens object trees into a list by a depth-first walk that appends a parent before its
 * children, so children draw over it. Build empties the list and starts one walk per active
 * canvas. Visit hands each child a placement derived from its parent's.
 */
#include "platform/ui/UiDrawList.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wb {

void UiDrawList::Build(const EventSystem& events) {
    drawItems.clear();
    for (const Canvas* canvas : events.canvases())
        if (canvas->isActiveAndEnabled()) Visit(canvas->gameObject(), canvas->placement(), *canvas);
}

void UiDrawList::Visit(const GameObject& node, const UiPlacement& placed, const Canvas& canvas) {
    // A disabled graphic is left out, but its children are still visited.
    if (const Graphic* graphic = node.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        Item item;
        item.graphic = graphic;
        item.image = dynamic_cast<const Image*>(graphic);
        item.text = dynamic_cast<const Text*>(graphic);
        item.canvas = &canvas;
        item.placement = placed;
        item.color = graphic->drawColor();
        item.canvasSortingOrder = canvas.sortingOrder;
        if (placed.inWorld) {
            item.inWorld = true;
            item.pixelScale = 0.0f;
            item.layoutToWorld = placed.layoutToWorld();
            item.worldCorners = placed.WorldCorners();
        } else {
            item.screenRect = placed.screenBounds();
            // The determinant is an area scale, so its root is a length scale: doubling both axes
            // gives 4, then 2. A mirrored element has a negative determinant, hence fabs.
            item.pixelScale = std::sqrt(std::fabs(placed.toScreen.determinant()));
        }
        drawItems.push_back(item);
    }
    for (const Transform* child : node.transform().Children()) {
        const GameObject& object = child->gameObject();
        // A nested canvas ends this walk, so its elements are not listed under the outer canvas.
        if (!object.activeSelf() || object.GetComponent<Canvas>()) continue;
        Visit(object, RectTransform::PlaceChild(object, placed), canvas);
    }
}

}  // namespace wb
