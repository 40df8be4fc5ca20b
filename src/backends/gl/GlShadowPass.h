#pragma once

#include <vector>

#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlStreamBuffer.h"
#include "backends/gl/GlUnitQuad.h"

namespace wb {

// Blob shadows: a dark soft disc on the ground under each actor, all in one instanced draw.
class GlShadowPass {
public:
    // Just above the ground, so the disc wins the depth test against it without floating visibly.
    static constexpr float kHeight = 0.02f;
    // A cool dark rather than black, which keeps the bright ground clean around it.
    static constexpr Color kShadowColor{0.04f, 0.05f, 0.10f};

    GlShadowPass(GlDialect dialect, const GlUnitQuad& quad);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    void Begin() { shadows.clear(); }
    // Under `position` (its height is ignored), `radius` in world units, `opacity` at the centre.
    void Add(Vector3 position, float radius, float opacity);
    void Draw(const GlSceneView& view, GlRenderStats& stats);

private:
    struct Instance {
        float x = 0.0f;
        float z = 0.0f;
        float radius = 0.0f;
        float opacity = 0.0f;
    };

    std::vector<Instance> shadows;
    GlStreamBuffer instanceBuffer;
    GlProgram program;
    GlViewUniforms uniforms;
    GLint heightUniform = -1;
    GLint colorUniform = -1;
    GLuint vertexArray = 0;
};

}  // namespace wb
