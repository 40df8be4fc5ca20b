#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace wb::UiLayout {

// What the builders of the screen's panels share to lay out the reference layout (1080 × 1920, origin
// bottom left).

inline RectTransform& RectOf(const Component& component) {
    return *component.gameObject().GetComponent<RectTransform>();
}

// Fixes an element to a point of its parent: the pivot sits on the anchor, offset by `position`.
inline RectTransform& Place(RectTransform& rect, const Vector2 anchor, const Vector2 position, const Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace wb::UiLayout
