/*
 * Works out, from the current screen or the canvas's transform, the rectangle a canvas lays its
 * children out in and the map that carries it to pixels or into the scene. The screen-space path
 * starts from one scale factor, which divides pixel sizes into reference units; the world-space
 * path uses the RectTransform's size and pivot instead. Nothing is cached, so each call follows a
 * resize or a moved parent.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace wb {

float Canvas::scaleFactor() const {
    if (isWorldSpace()) return 1.0f;
    const Screen& screen = engine().screen();
    // A minimised window has no size; keep the factor finite so nothing downstream divides by zero.
    if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: a 1920×1080 screen against a 1080×1920
    // reference gives about 0.83 and -0.83, which at 0.5 blend to 0, a factor of 1.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vector2 Canvas::size() const {
    if (isWorldSpace()) return rectTransform().sizeDelta;
    const Screen& screen = engine().screen();
    const float scale = scaleFactor();
    return {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

namespace {

// The safe area in reference units, at `scale` pixels per unit.
Rect SafeRectAt(const Screen& screen, const float scale) {
    const Rect pixels =
        screen.safeArea.Inside(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // A smaller scale means more units: at 0.5, an inset of 100 pixels becomes 200 units.
    return {pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
}

}  // namespace

Rect Canvas::safeRect() const {
    if (isWorldSpace()) return placement().layoutRect;
    return SafeRectAt(engine().screen(), scaleFactor());
}

UiPlacement Canvas::placement() const {
    UiPlacement placed;
    if (isWorldSpace()) {
        const RectTransform& rect = rectTransform();
        const Vector2 extent = rect.sizeDelta;
        // Puts the pivot at the origin, the point worldMatrix() maps to the Transform's position:
        // pivot (0.5, 0) with extent 200×40 spans x -100 to 100 and y 0 to 40.
        placed.layoutRect = Rect(-rect.pivot.x * extent.x, -rect.pivot.y * extent.y, extent.x, extent.y);
        placed.inWorld = true;
        placed.canvasToWorld = worldMatrix();
        return placed;
    }
    const Screen& screen = engine().screen();
    const float scale = scaleFactor();
    placed.layoutRect = Rect(0.0f, 0.0f, static_cast<float>(screen.width) / scale,
                             static_cast<float>(screen.height) / scale);
    placed.toScreen = Affine2::Scale(scale);
    placed.safeAreaPending = true;
    placed.safeArea = SafeRectAt(screen, scale);
    // Judged by the uncovered part, not the whole screen; a square one is not wide.
    placed.wide = placed.safeArea.width > placed.safeArea.height;
    return placed;
}

Affine3 Canvas::worldMatrix() const {
    const Transform& t = transform();
    Affine3 map;
    map.origin = t.position();
    // The axes through every scale and turn of the chain, not rotation × lossyScale: a non-uniformly scaled
    // parent above a turned canvas shears its plane.
    map.xAxis = t.TransformVector(Vector3::right());
    map.yAxis = t.TransformVector(Vector3::up());
    map.zAxis = t.TransformVector(Vector3::forward());
    return map;
}

RectTransform& Canvas::rectTransform() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    WB_ASSERT(rect != nullptr, "a canvas needs a RectTransform on its object");
    return *rect;
}

void Canvas::Awake() {
    // Set before registering, and even when the scene has no event system.
    hasAwoken = true;
    if (EventSystem* events = scene().FindObjectOfType<EventSystem>(true)) events->RegisterCanvas(*this);
}

void Canvas::OnDestroy() {
    // A null hub means no event system lists this canvas.
    if (hub) hub->UnregisterCanvas(*this);
}

}  // namespace wb
