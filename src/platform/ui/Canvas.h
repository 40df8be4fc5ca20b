#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

class EventSystem;
class RectTransform;

// Root of a screen-space interface. Layouts are authored in reference units for a portrait reference
// resolution; the canvas spans the whole screen and scales those units to pixels with one factor, a
// log-average of the width and height ratios, so a layout keeps its look on wider or taller phones.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 matches the screen's width, 1 its height; in between blends the two ratios geometrically.
    float matchWidthOrHeight = 0.5f;
    // Canvases draw and take pointers in this order (higher on top); ties keep their creation order.
    int sortingOrder = 0;

    // Screen pixels per reference unit.
    float scaleFactor() const;
    // The screen's size in reference units.
    Vector2 size() const;
    // The canvas's own placement: the whole screen, laid out in reference units.
    UiPlacement placement() const;
    // The rect transform on the canvas's object (scene builders always add one).
    RectTransform& rectTransform() const;

    void Awake() override;
    void OnDestroy() override;

private:
    friend class EventSystem;
    // The event system that lists this canvas; both sides clear it so neither keeps a stale pointer.
    EventSystem* hub = nullptr;
    bool hasAwoken = false;
};

}  // namespace wb
