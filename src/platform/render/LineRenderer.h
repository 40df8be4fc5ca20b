#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace wb {

// A polyline through `points`, drawn as a camera-facing strip. Resizing the point list keeps its storage,
// so a line rewritten every frame does not allocate once it has reached its largest size.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    // Points are world positions; false makes them local to the object.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::white();

    int positionCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
};

}  // namespace wb
