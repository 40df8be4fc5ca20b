#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace wb {

class RectTransform;

// Something drawn in a UI element's rectangle, and what pointers hit. Needs a RectTransform on its object.
// "Enabled" is the component's enabled flag: a disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether pointers can hit it; a hit graphic also blocks everything drawn under it.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;

    // A button's pressed or disabled look multiplies the colour; the drawn colour is color × tint.
    Color tint() const { return tintColor; }
    void SetTint(Color tint) { tintColor = tint; }
    Color drawColor() const {
        return {color.r * tintColor.r, color.g * tintColor.g, color.b * tintColor.b, color.a * tintColor.a};
    }

    bool IsRaycastable() const { return raycastTarget && isActiveAndEnabled(); }

private:
    // Components are never removed from an object, so the first lookup stays valid.
    mutable RectTransform* cachedRect = nullptr;
    Color tintColor = Color::white();
};

}  // namespace wb
