#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Affine3.h"
#include "platform/ui/UiPlacement.h"

namespace wb {

class EventSystem;
class RectTransform;

// Root of an interface, on the screen or in the world.
//
// Screen space: layouts are authored in reference units for a portrait reference resolution; the canvas
// spans the whole screen and scales those units to pixels with one factor, a log-average of the width and
// height ratios, so a layout keeps its look on wider or taller phones. Turning a phone sideways swaps the
// two ratios and keeps their product, so the factor, and with it the size of every text, is the same in
// landscape as upright: a landscape screen is a wider, shorter canvas, not the upright layout shrunk.
// The parts of the screen the device covers (Screen::safeArea) are part of the canvas, so the scene and
// backdrops reach under a notch, but the canvas's children anchor inside the uncovered part (see
// RectTransform::ignoreSafeArea).
//
// World space (a health bar over the hero, a label popping up above it): the canvas is a flat rectangle
// in the scene. Its own RectTransform gives its size (sizeDelta, in canvas units) and pivot (anchors and
// anchoredPosition play no part); its Transform puts the pivot at the Transform's world position, turns
// the plane with its rotation (canvas +x along the Transform's right axis, +y along its up axis) and
// scales it: one canvas unit is lossyScale world units. It follows its parent chain, so a canvas under the
// hero moves with the hero. Elements under it lay out and scale about their pivots as on the screen.
// It reads left to right for a camera looking along its forward axis (such a camera sees the canvas's +x
// on its right), so a billboard that turns its forward axis toward the camera carries the canvas on a
// child turned 180 degrees about y. It takes no pointers.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    // Each canvas has its own, a canvas nested in another included: a nested canvas is a root of its own.
    RenderMode renderMode = RenderMode::ScreenSpace;
    // Screen space only: the size the layout is authored for.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // Screen space only: 0 matches the screen's width, 1 its height; in between blends the two ratios
    // geometrically.
    float matchWidthOrHeight = 0.5f;
    // Screen canvases draw and take pointers in this order (higher on top); ties keep their creation order.
    // World canvases keep their place in the list, but the scene's depth decides what covers them.
    int sortingOrder = 0;

    bool isWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Screen pixels per reference unit; 1 in world space, where layout units are canvas units.
    float scaleFactor() const;
    // The screen's size in reference units; in world space the rect transform's sizeDelta.
    Vector2 size() const;
    // The part of the screen the device leaves uncovered, in reference units (origin bottom left); the whole
    // canvas in world space.
    Rect safeRect() const;
    // The canvas's own placement: the whole screen laid out in reference units, or in world space its
    // rectangle about the pivot on its own plane, with that plane's map into the world.
    UiPlacement placement() const;
    // Canvas units (origin at the pivot) to world coordinates, from the Transform and its parents.
    Affine3 worldMatrix() const;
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
