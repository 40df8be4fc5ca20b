/*
 * Gathers the particles of many effects into one instance list and draws them as additive quads
 * with a single instanced call. The vertex array set up at construction pairs the shared quad's
 * corners with per-instance attributes read from the instance buffer. Begin empties the list, Add
 * fills it, and Draw uploads it, then turns depth writes back on and blending off.
 */
#include "backends/gl/GlParticlePass.h"

#include "backends/gl/GlSceneShaders.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleEffect.h"

#include <cstddef>

namespace wb {

GlParticlePass::GlParticlePass(const GlDialect dialect, const GlUnitQuad& quad)
    : program(dialect, "particle", GlSceneShaders::kParticleVertex, GlSceneShaders::kParticleFragment),
      uniforms(GlViewUniforms::Locate(program)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    quad.Attach(0);
    instanceBuffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(1);
    // Four floats starting at position take in the size that follows it, so those two fields must
    // stay adjacent and in this order.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, position)));
    // A divisor of 1 advances the attribute once per quad instead of once per corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

void GlParticlePass::Add(const ParticleEffect& effect, const Color tint) {
    for (const Particle& p : effect.particles()) {
        // Fades linearly with age: age 1 of lifetime 4 leaves 0.75 of the alpha. A lifetime of
        // zero counts as spent, which also avoids the division.
        const float life = p.lifetime > 0.0f ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 0.0f;
        if (life <= 0.0f || p.size <= 0.0f) continue;
        const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
                          p.color.a * tint.a * life};
        particles.push_back({p.position, p.size, color});
    }
}

void GlParticlePass::Draw(const GlSceneView& view, GlRenderStats& stats) {
    if (particles.empty()) return;
    instanceBuffer.Upload(particles.data(), particles.size() * sizeof(Instance));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Added light, in any order: no sorting, and overlapping sparks glow brighter.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    program.Use();
    uniforms.Set(view);
    GlUnitQuad::DrawInstances(vertexArray, particles.size(), stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wb
