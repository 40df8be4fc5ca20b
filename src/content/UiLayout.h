#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace wb::UiLayout {

// The game's buttons: gold, with dark captions.
inline constexpr Color kButtonColor{0.98f, 0.75f, 0.2f, 1.0f};
inline constexpr Color kCaptionColor{0.1f, 0.1f, 0.1f, 1.0f};

// Anchor points of the reference layout (1080 × 1920, origin bottom left).
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};
inline constexpr Vector2 kLeft{0.0f, 0.5f};
inline constexpr Vector2 kRight{1.0f, 0.5f};

inline RectTransform& RectOf(const Component& component) {
    return *component.gameObject().GetComponent<RectTransform>();
}

// Fixes an element to a point of its parent: the pivot sits on the anchor, offset by `position`.
inline RectTransform& Place(RectTransform& rect, const Vector2 anchor, const Vector2 position,
                            const Vector2 size) {
    rect.SetAnchors(anchor, anchor);
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// A backdrop over the whole screen, reaching under a notch or a home bar: a dim or a cover should leave no
// flat strip at the screen's edge. What it holds is anchored inside the safe area again.
inline RectTransform& FillScreen(RectTransform& rect) {
    rect.StretchToParent();
    rect.ignoreSafeArea = true;
    return rect;
}

// The same anchoring, at `position` instead, when the screen is wider than tall.
inline void AtOnWideScreen(RectTransform& rect, const Vector2 position) {
    rect.onWideScreen =
        RectTransform::Anchoring{rect.anchorMin, rect.anchorMax, rect.pivot, position, rect.sizeDelta};
}

// What a panel shows, laid out for an upright screen about the panel's centre. `extent` bounds that
// content, in the same coordinates; the returned element is the point the content is placed from (its
// children anchor to its centre, as they would to the panel's), inside a box of `extent` that shrinks as
// one when a short, sideways screen cannot hold it at full size. Upright nothing moves unless the screen
// is too small for it.
inline RectTransform& PanelContent(RectTransform& panel, const Rect& extent) {
    RectTransform& box = UiFactory::CreateRect(panel, "Content");
    box.SetAnchors(kCentre, kCentre);
    box.anchoredPosition = extent.center();
    box.sizeDelta = extent.size();
    box.shrinkToFit = true;
    // Sideways the box is centred in the panel, so that it shrinks no more than the panel's height asks.
    box.onWideScreen = RectTransform::Anchoring{kCentre, kCentre, kCentre, Vector2::zero(), extent.size()};
    RectTransform& origin = UiFactory::CreateRect(box, "Origin");
    origin.SetAnchors(kCentre, kCentre);
    origin.anchoredPosition = -extent.center();
    origin.sizeDelta = Vector2::zero();
    return origin;
}

inline Text& Label(RectTransform& parent, std::string name, std::string text, const int fontSize,
                   const Vector2 anchor, const Vector2 position, const Vector2 size) {
    Text& label = UiFactory::CreateText(parent, std::move(name), std::move(text), fontSize);
    Place(label.rectTransform(), anchor, position, size);
    return label;
}

// A button of `color` placed like Place, its caption in the dark ink over the whole of it.
inline Button& CaptionButton(RectTransform& parent, std::string name, std::string caption, const Color color,
                             const int fontSize, const Vector2 anchor, const Vector2 position,
                             const Vector2 size) {
    Button& button = UiFactory::CreateButton(parent, std::move(name), color);
    Place(RectOf(button), anchor, position, size);
    Text& text = UiFactory::CreateText(RectOf(button), "Caption", std::move(caption), fontSize);
    text.color = kCaptionColor;
    text.rectTransform().StretchToParent();
    return button;
}

}  // namespace wb::UiLayout
