/*
 * Turns anchors, pivot, offsets, scale and rotation into a placement: a layout rectangle plus the
 * map that carries it to the screen. Each placement is derived from the parent's, so a query on a
 * single element climbs to the nearest canvas or the root and places every level on the way back
 * down. Nothing is cached here, so results follow field changes at once and cost grows with depth;
 * a caller walking a whole tree passes placements down through PlaceChild instead.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Canvas.h"

namespace wb {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// The element's own scale and turn, applied about its pivot.
Affine2 LocalMap(const Transform& transform, Vector2 pivotPoint) {
    const Vector3 scale = transform.localScale();
    const Quaternion turn = transform.localRotation();
    Affine2 local;
    if (turn == Quaternion::identity()) {
        local.a = scale.x;
        local.d = scale.y;
    } else {
        // Only x and y of the turned axes are kept, which flattens the turn onto the layout plane:
        // 60 degrees about y halves the width.
        const Vector3 xAxis = turn * Vector3(scale.x, 0.0f, 0.0f);
        const Vector3 yAxis = turn * Vector3(0.0f, scale.y, 0.0f);
        local.a = xAxis.x;
        local.b = xAxis.y;
        local.c = yAxis.x;
        local.d = yAxis.y;
    }
    // The translation keeps the pivot fixed: at scale 2 with the pivot at x = 100, tx is -100 and
    // 100 maps back to 100.
    local.tx = pivotPoint.x - (local.a * pivotPoint.x + local.c * pivotPoint.y);
    local.ty = pivotPoint.y - (local.b * pivotPoint.x + local.d * pivotPoint.y);
    return local;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 lo(std::max(a.x, b.x), std::max(a.y, b.y));
    // The upper corner never falls below the lower one, so rectangles that do not overlap give a
    // zero size, not a negative one.
    const Vector2 hi(std::max(lo.x, std::min(a.xMax(), b.xMax())), std::max(lo.y, std::min(a.yMax(), b.yMax())));
    return Rect::MinMax(lo, hi);
}

// The largest scale, at most 1, at which a rectangle of `size` with its pivot at `pivotPoint` lies inside
// `room`; 1 when the pivot itself lies outside, since no scale would help.
float FitScale(const Rect& room, const Vector2 pivotPoint, const Vector2 size, const Vector2 pivot) {
    if (pivotPoint.x < room.x || pivotPoint.x > room.xMax() || pivotPoint.y < room.y ||
        pivotPoint.y > room.yMax())
        return 1.0f;
    float fit = 1.0f;
    // Each side compares the room beyond the pivot with the element's reach there: 20 units of
    // room for a reach of 30 allows 2/3. A side with no reach sets no limit, which also avoids
    // dividing by zero.
    const auto limit = [&fit](const float roomLeft, const float extent) {
        if (extent > 0.0f) fit = std::min(fit, std::max(0.0f, roomLeft) / extent);
    };
    limit(pivotPoint.x - room.x, pivot.x * size.x);
    limit(room.xMax() - pivotPoint.x, (1.0f - pivot.x) * size.x);
    limit(pivotPoint.y - room.y, pivot.y * size.y);
    limit(room.yMax() - pivotPoint.y, (1.0f - pivot.y) * size.y);
    return fit;
}

UiPlacement ScreenAtUnitScale(const GameObject& object) {
    const Screen& screen = object.scene().engine().screen();
    UiPlacement placed;
    placed.layoutRect = Rect(0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height));
    return placed;
}

}  // namespace

RectTransform::Anchoring RectTransform::AnchoringIn(const UiPlacement& parent) const {
    // The wide-screen set replaces all five values together; without one, the ordinary values
    // serve wide screens too.
    if (parent.wide && onWideScreen) return *onWideScreen;
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
}

// The point anchoredPosition is measured from: anchors 0.25 and 0.75 in a parent spanning 0 to 400
// give 100 and 300, and a pivot of 0.5 picks 200.
Vector2 RectTransform::AnchorReference(const Anchoring& anchoring, const Rect& parentLayout) {
    const Vector2 anchorLow = parentLayout.min() + Scale(parentLayout.size(), anchoring.anchorMin);
    const Vector2 anchorHigh = parentLayout.min() + Scale(parentLayout.size(), anchoring.anchorMax);
    return anchorLow + Scale(anchorHigh - anchorLow, anchoring.pivot);
}

Rect RectTransform::AnchorRect(const UiPlacement& parent) const {
    if (!parent.safeAreaPending || ignoreSafeArea) return parent.layoutRect;
    return Intersection(parent.layoutRect, parent.safeArea);
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Rect p = AnchorRect(parent);
    const Anchoring anchoring = AnchoringIn(parent);
    const Vector2 span = Scale(p.size(), anchoring.anchorMax - anchoring.anchorMin);
    // With anchors apart, sizeDelta is a difference from the stretched span: -20 across a 400 span
    // gives 380.
    const Vector2 size = span + anchoring.sizeDelta;
    const Vector2 pivotPoint = AnchorReference(anchoring, p) + anchoring.anchoredPosition;
    const Vector2 lowerLeft = pivotPoint - Scale(size, anchoring.pivot);
    // Copied whole so the world plane of a world-space canvas travels down unchanged.
    UiPlacement placed = parent;
    placed.layoutRect = Rect(lowerLeft.x, lowerLeft.y, size.x, size.y);
    // The first element that respects the safe area uses it up, so descendants are not inset
    // twice. One that ignores it leaves it pending for its children.
    placed.safeAreaPending = parent.safeAreaPending && ignoreSafeArea;
    Affine2 local = LocalMap(transform(), pivotPoint);
    if (shrinkToFit) {
        const float fit = FitScale(p, pivotPoint, size, anchoring.pivot);
        // Shrinking changes only the map, about the pivot; layoutRect keeps its full size, so
        // children lay out as usual and shrink along with the element.
        if (fit < 1.0f) {
            Affine2 shrink = Affine2::Scale(fit);
            shrink.tx = pivotPoint.x * (1.0f - fit);
            shrink.ty = pivotPoint.y * (1.0f - fit);
            local = shrink * local;
        }
    }
    placed.toScreen = parent.toScreen * local;
    return placed;
}

// A canvas starts afresh from its own placement, while an object without a RectTransform hands its
// parent's placement on unchanged.
UiPlacement RectTransform::PlaceChild(const GameObject& child, const UiPlacement& parent) {
    if (const Canvas* own = child.GetComponent<Canvas>()) return own->placement();
    if (const RectTransform* rect = child.GetComponent<RectTransform>()) return rect->PlaceIn(parent);
    return parent;
}

UiPlacement RectTransform::PlacementOf(const GameObject& object) {
    if (const Canvas* own = object.GetComponent<Canvas>()) return own->placement();
    const Transform* parent = object.transform().parent();
    const UiPlacement parentPlacement =
        parent ? PlacementOf(parent->gameObject()) : ScreenAtUnitScale(object);
    return PlaceChild(object, parentPlacement);
}

UiPlacement RectTransform::placement() const { return PlacementOf(gameObject()); }

UiPlacement RectTransform::ParentPlacement() const {
    const Transform* parent = transform().parent();
    return parent ? PlacementOf(parent->gameObject()) : ScreenAtUnitScale(gameObject());
}

Rect RectTransform::rect() const {
    const UiPlacement placed = placement();
    const Vector2 size = placed.layoutRect.size();
    // PlaceIn copies the parent's wide flag into the result, so this picks the same pivot the
    // element was placed with.
    const Vector2 used = AnchoringIn(placed).pivot;
    return {-used.x * size.x, -used.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const { return placement().screenBounds(); }

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return placement().Contains(screenPoint);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const { return placement().WorldCorners(); }

Vector2 RectTransform::screenPosition() const {
    const UiPlacement placed = placement();
    const Vector2 used = AnchoringIn(placed).pivot;
    return placed.toScreen.Apply(placed.layoutRect.min() + Scale(placed.layoutRect.size(), used));
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const UiPlacement parent = ParentPlacement();
    Affine2 toLayout;
    // Under a parent scaled to nothing every point is the same pixel: there is no position to solve for.
    if (!parent.toScreen.TryInvert(toLayout)) return;
    const Anchoring anchoring = AnchoringIn(parent);
    // Undoes PlaceIn for the pivot. The parent's map is enough, because the element's own scale,
    // turn and shrink leave the pivot where it is.
    const Vector2 position = toLayout.Apply(screenPoint) - AnchorReference(anchoring, AnchorRect(parent));
    // Written to the same set AnchoringIn read, or the move would not show.
    if (parent.wide && onWideScreen)
        onWideScreen->anchoredPosition = position;
    else
        anchoredPosition = position;
}

// Distance of the lower-left corner from the lower anchor; the stretched span cancels out, so no
// parent is needed. Reads the ordinary values, not the wide-screen set.
Vector2 RectTransform::offsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsets(Vector2 lowerLeft, Vector2 upperRight) {
    sizeDelta = upperRight - lowerLeft;
    // Needs the new sizeDelta and the current pivot, so set the pivot first: changing it
    // afterwards moves the edges.
    anchoredPosition = lowerLeft + Scale(sizeDelta, pivot);
}

void RectTransform::StretchToParent(float inset) {
    SetAnchors(Vector2::zero(), Vector2::one());
    // An inset of 10 with a centred pivot stores sizeDelta -20 and anchoredPosition 0 on both
    // axes.
    SetOffsets({inset, inset}, {-inset, -inset});
}

// Skips ancestors that have no RectTransform, as placement does.
RectTransform* RectTransform::parentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (RectTransform* rect = t->gameObject().GetComponent<RectTransform>()) return rect;
    return nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace wb
