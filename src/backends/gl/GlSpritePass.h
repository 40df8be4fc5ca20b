#pragma once

#include <vector>

#include "backends/gl/GlMatrix.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlStreamBuffer.h"
#include "backends/gl/GlUnitQuad.h"

namespace wb {

class GlSpriteAtlas;
class SpriteRenderer;

// SpriteRenderers: textured quads in their objects' x/y planes, cells of the shared sprite atlas, blended
// far to near in one instanced draw.
class GlSpritePass {
public:
    GlSpritePass(GlDialect dialect, const GlUnitQuad& quad);
    ~GlSpritePass();
    GlSpritePass(const GlSpritePass&) = delete;
    GlSpritePass& operator=(const GlSpritePass&) = delete;

    void Begin() { sprites.clear(); }
    // `tint` is the renderer material's "_Color" (white when unset).
    void Add(const SpriteRenderer& sprite, const GlMatrix& world, Color tint, const GlSpriteAtlas& atlas);
    void Draw(const GlSceneView& view, GLuint atlasTexture, GlRenderStats& stats);

private:
    struct Instance {
        GlMatrix model;
        Color color;
        float cell[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    };

    std::vector<Instance> sprites;
    GlStreamBuffer instanceBuffer;
    GlProgram program;
    GlViewUniforms uniforms;
    GLint atlasUniform = -1;
    GLuint vertexArray = 0;
};

}  // namespace wb
