#pragma once

#include <cstddef>

#include "backends/gl/GlApi.h"
#include "backends/gl/GlRenderStats.h"

namespace wb {

// The corners (-1, -1) to (1, 1) as a four-vertex triangle strip, the base of every instanced quad
// (shadows, particles, sprites).
class GlUnitQuad {
public:
    static constexpr GLsizei kVertices = 4;
    static constexpr int kTriangles = 2;

    GlUnitQuad();
    ~GlUnitQuad();
    GlUnitQuad(const GlUnitQuad&) = delete;
    GlUnitQuad& operator=(const GlUnitQuad&) = delete;

    // Feeds the corners to `attribute` (a vec2) of the vertex array currently bound.
    void Attach(GLuint attribute) const;
    // One instanced draw of `instances` quads from `vertexArray`, counted in `stats`.
    static void DrawInstances(GLuint vertexArray, size_t instances, GlRenderStats& stats);

private:
    GLuint buffer = 0;
};

}  // namespace wb
