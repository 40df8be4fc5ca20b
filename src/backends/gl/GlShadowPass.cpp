/*
 * Collects the frame's blob shadows and draws them as flat instanced quads. Begin empties the
 * list, Add appends to it, and Draw uploads it and issues the call through the vertex array set up
 * once in the constructor.
 */
#include "backends/gl/GlShadowPass.h"

#include "backends/gl/GlSceneShaders.h"

namespace wb {

GlShadowPass::GlShadowPass(const GlDialect dialect, const GlUnitQuad& quad)
    : program(dialect, "shadow", GlSceneShaders::kShadowVertex, GlSceneShaders::kShadowFragment),
      uniforms(GlViewUniforms::Locate(program)),
      heightUniform(program.Uniform("uShadowHeight")),
      colorUniform(program.Uniform("uShadowColor")) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    quad.Attach(0);
    // The attribute pointer below records whichever array buffer is bound at that moment, so the
    // instance buffer has to be bound after the quad's.
    instanceBuffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
}

GlShadowPass::~GlShadowPass() {
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

void GlShadowPass::Add(const Vector3 position, const float radius, const float opacity) {
    if (radius <= 0.0f || opacity <= 0.0f) return;
    shadows.push_back({position.x, position.z, radius, opacity});
}

void GlShadowPass::Draw(const GlSceneView& view, GlRenderStats& stats) {
    if (shadows.empty()) return;
    instanceBuffer.Upload(shadows.data(), shadows.size() * sizeof(Instance));
    glEnable(GL_DEPTH_TEST);
    // Without depth writes, overlapping discs blend together instead of one cutting into the
    // other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The alpha factors keep the framebuffer's own alpha, so shadows darken the colour only.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Pulled toward the camera in depth as well, so a far shadow never flickers into the ground.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    program.Use();
    uniforms.Set(view);
    glUniform1f(heightUniform, kHeight);
    glUniform3f(colorUniform, kShadowColor.r, kShadowColor.g, kShadowColor.b);
    GlUnitQuad::DrawInstances(vertexArray, shadows.size(), stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wb
