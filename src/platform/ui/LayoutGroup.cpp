#include "platform/ui/LayoutGroup.h"

#include "platform/core/Assert.h"
#include "platform/ui/RectTransform.h"

namespace wb {

namespace {

RectTransform* LaidOutChild(const Transform& child) {
    if (!child.gameObject().activeSelf()) return nullptr;
    return child.gameObject().GetComponent<RectTransform>();
}

}  // namespace

void LayoutGroup::Rebuild() {
    const RectTransform* group = gameObject().GetComponent<RectTransform>();
    WB_ASSERT(group != nullptr, "a layout group needs a RectTransform on its object");
    const bool vertical = axis == Axis::Vertical;
    const Rect area = group->rect();
    const float innerWidth = area.width - paddingLeft - paddingRight;
    const float innerHeight = area.height - paddingTop - paddingBottom;
    const float innerMain = vertical ? innerHeight : innerWidth;
    const float innerCross = vertical ? innerWidth : innerHeight;

    // Pass 1: the run's length, from the sizes the children have now.
    float runLength = 0.0f;
    int count = 0;
    for (const Transform* child : transform().Children())
        if (const RectTransform* rect = LaidOutChild(*child)) {
            const Rect r = rect->rect();
            runLength += vertical ? r.height : r.width;
            ++count;
        }
    if (count == 0) return;
    runLength += spacing * static_cast<float>(count - 1);

    // Alignment as fractions of the slack: 0 at the start of the main axis (top or left), 1 at its end.
    const Vector2 anchor = AnchorFraction(childAlignment);
    const float mainFraction = vertical ? 1.0f - anchor.y : anchor.x;
    const float crossFraction = vertical ? anchor.x : 1.0f - anchor.y;
    float cursor = (innerMain - runLength) * mainFraction;

    // Pass 2: each child's corner measured from the group's upper-left inner corner, y growing down.
    for (const Transform* child : transform().Children()) {
        RectTransform* rect = LaidOutChild(*child);
        if (!rect) continue;
        Vector2 size = rect->rect().size();
        float& cross = vertical ? size.x : size.y;
        if (controlCrossSize) cross = innerCross;
        const float main = vertical ? size.y : size.x;
        const float crossOffset = (innerCross - cross) * crossFraction;
        const float left = paddingLeft + (vertical ? crossOffset : cursor);
        const float top = paddingTop + (vertical ? cursor : crossOffset);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->sizeDelta = size;
        rect->anchoredPosition = {left + size.x * rect->pivot.x, -(top + size.y * (1.0f - rect->pivot.y))};
        cursor += main + spacing;
    }
}

}  // namespace wb
