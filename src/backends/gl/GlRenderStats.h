#pragma once

namespace wb {

// What one rendered frame cost, for `wingbound --stats` and the benchmarks: every glDraw* call counts once,
// an instanced call once whatever its instance count; triangles are those submitted, instances included.
struct GlRenderStats {
    int drawCalls = 0;
    long long triangles = 0;
    // The size the 3D scene was drawn at: the frame's, unless the renderer has a scene scale.
    int sceneWidth = 0;
    int sceneHeight = 0;

    void AddDraw(const long long trianglesPerInstance, const int instances = 1) {
        ++drawCalls;
        triangles += trianglesPerInstance * instances;
    }
};

}  // namespace wb
