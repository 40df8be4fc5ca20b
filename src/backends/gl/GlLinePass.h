#pragma once

#include <vector>

#include "backends/gl/GlMatrix.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlStreamBuffer.h"

namespace wb {

class LineRenderer;

// LineRenderers as camera-facing strips, built on the CPU into one dynamic buffer and drawn at once.
class GlLinePass {
public:
    explicit GlLinePass(GlDialect dialect);
    ~GlLinePass();
    GlLinePass(const GlLinePass&) = delete;
    GlLinePass& operator=(const GlLinePass&) = delete;

    void Begin() { vertices.clear(); }
    // `world` places local points; `tint` is the renderer material's "_Color" (white when unset).
    void Add(const LineRenderer& line, const GlMatrix& world, Color tint, const GlSceneView& view);
    void Draw(const GlSceneView& view, GlRenderStats& stats);

private:
    struct Vertex {
        Vector3 position;
        Color color;
    };

    std::vector<Vertex> vertices;
    GlStreamBuffer vertexBuffer;
    GlProgram program;
    GlViewUniforms uniforms;
    GLuint vertexArray = 0;
};

}  // namespace wb
