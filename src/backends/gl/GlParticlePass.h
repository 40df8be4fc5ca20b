#pragma once

#include <vector>

#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlStreamBuffer.h"
#include "backends/gl/GlUnitQuad.h"

namespace wb {

class ParticleEffect;

// Every live particle of every effect: soft round camera-facing quads added onto the image, all in one
// buffer and one instanced draw.
class GlParticlePass {
public:
    GlParticlePass(GlDialect dialect, const GlUnitQuad& quad);
    ~GlParticlePass();
    GlParticlePass(const GlParticlePass&) = delete;
    GlParticlePass& operator=(const GlParticlePass&) = delete;

    void Begin() { particles.clear(); }
    // `tint` multiplies every particle's colour (the "_Color" of a renderer on the effect's object).
    void Add(const ParticleEffect& effect, Color tint);
    void Draw(const GlSceneView& view, GlRenderStats& stats);

private:
    struct Instance {
        Vector3 position;
        float size = 0.0f;
        Color color;
    };

    std::vector<Instance> particles;
    GlStreamBuffer instanceBuffer;
    GlProgram program;
    GlViewUniforms uniforms;
    GLuint vertexArray = 0;
};

}  // namespace wb
