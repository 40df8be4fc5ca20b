#pragma once

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace wb {

// Places the active children of its element one after another: top to bottom (vertical) or left to
// right (horizontal), with spacing between them and padding inside the element's edges. Each child keeps
// its size (and its width across a vertical group, unless `controlCrossSize`); its anchors are set to the
// group's upper-left corner. Runs every LateUpdate, and at once through Rebuild.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    // Where the run of children sits when it does not fill the element.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Stretch every child across the group (its width in a vertical group, its height in a horizontal one).
    bool controlCrossSize = false;

    void Rebuild();
    void LateUpdate() override { Rebuild(); }
};

}  // namespace wb
