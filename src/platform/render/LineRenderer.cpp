/*
 * Gives bounds-checked access to the line's points; SetPositionCount must make room before
 * SetPosition can write, as writing never grows the list.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Assert.h"

namespace wb {

void LineRenderer::SetPositionCount(const int count) {
    WB_ASSERT(count >= 0, "negative line point count");
    // Shrinking drops points from the end; the remaining ones keep their values.
    points.resize(static_cast<size_t>(count));
}

void LineRenderer::SetPosition(const int index, const Vector3 position) {
    WB_ASSERT(index >= 0 && index < positionCount(), "line point index out of range");
    points[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(const int index) const {
    WB_ASSERT(index >= 0 && index < positionCount(), "line point index out of range");
    return points[static_cast<size_t>(index)];
}

}  // namespace wb
