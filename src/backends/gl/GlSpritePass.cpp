/*
 * Gathers a frame's sprites as per-instance records and draws them with one instanced call over a
 * shared unit quad. The constructor records the vertex layout once; Draw sorts the records and
 * refills the stream buffer that layout reads from. Draw leaves the list filled, so Begin has to
 * come before the next frame's Adds. The cells stored by Add are coordinates in its atlas, so Draw
 * needs that same atlas's texture.
 */
#include "backends/gl/GlSpritePass.h"

#include "backends/gl/GlSceneShaders.h"
#include "backends/gl/GlSpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

namespace wb {

namespace {

// Slots 4 to 9 carry one Instance: four for the matrix, one for the colour, one for the cell.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = 6;

Vector3 Origin(const GlMatrix& model) { return {model.at(0, 3), model.at(1, 3), model.at(2, 3)}; }

}  // namespace

GlSpritePass::GlSpritePass(const GlDialect dialect, const GlUnitQuad& quad)
    : program(dialect, "sprite", GlSceneShaders::kSpriteVertex, GlSceneShaders::kSpriteFragment),
      uniforms(GlViewUniforms::Locate(program)),
      atlasUniform(program.Uniform("uAtlas")) {
    // The offsets below assume 96 tightly packed bytes, so a new field or padding would shift what
    // the shader reads.
    static_assert(sizeof(Instance) == kInstanceAttributes * 4 * sizeof(float), "instance layout");
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    quad.Attach(0);
    // Called for its binding: glVertexAttribPointer records whichever buffer is bound to
    // GL_ARRAY_BUFFER. Later regrowth keeps the buffer's name, so the recorded layout stays valid.
    instanceBuffer.Upload(nullptr, 0);
    for (GLuint k = 0; k < kInstanceAttributes; ++k) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + k);
        glVertexAttribPointer(kFirstInstanceAttribute + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(k * 4 * sizeof(float)));
        // Steps once per sprite instead of once per vertex.
        glVertexAttribDivisor(kFirstInstanceAttribute + k, 1);
    }
    glBindVertexArray(0);
}

GlSpritePass::~GlSpritePass() {
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

void GlSpritePass::Add(const SpriteRenderer& sprite, const GlMatrix& world, const Color tint,
                       const GlSpriteAtlas& atlas) {
    const Color color{sprite.color.r * tint.r, sprite.color.g * tint.g, sprite.color.b * tint.b,
                      sprite.color.a * tint.a};
    if (color.a <= 0.0f) return;
    const GlSpriteAtlas::Cell cell = atlas.Find(sprite.sprite);
    Instance instance{world * GlMatrix::Transform(Vector3::zero(), Quaternion::identity(),
                                                  {sprite.size.x, sprite.size.y, 1.0f}),
                      color,
                      {cell.uvMin.x, cell.uvMin.y, cell.uvMax.x, cell.uvMax.y}};
    // Swapping the ends mirrors the picture while the quad keeps its shape: u from 0.25 to 0.5
    // runs from 0.5 to 0.25.
    if (sprite.flipX) std::swap(instance.cell[0], instance.cell[2]);
    if (sprite.flipY) std::swap(instance.cell[1], instance.cell[3]);
    sprites.push_back(instance);
}

void GlSpritePass::Draw(const GlSceneView& view, const GLuint atlasTexture, GlRenderStats& stats) {
    if (sprites.empty()) return;
    // Squared distances give the same order as distances, without the root.
    std::sort(sprites.begin(), sprites.end(), [&view](const Instance& a, const Instance& b) {
        return (Origin(a.model) - view.cameraPosition).sqrMagnitude() >
               (Origin(b.model) - view.cameraPosition).sqrMagnitude();
    });
    instanceBuffer.Upload(sprites.data(), sprites.size() * sizeof(Instance));
    glEnable(GL_DEPTH_TEST);
    // Sprites are still hidden by nearer depth already written, but do not cut holes in each
    // other.
    glDepthMask(GL_FALSE);
    // A sprite laid on the ground may be seen from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Premultiplied, as the atlas is.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program.Use();
    uniforms.Set(view);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glUniform1i(atlasUniform, 0);
    GlUnitQuad::DrawInstances(vertexArray, sprites.size(), stats);
    // Depth clears obey this mask too, so it must be back on for later passes.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wb
