/*
 * Keeps one static buffer of four corners that every instance reuses. Attach ties it to a vertex
 * array once, after which DrawInstances needs only that vertex array.
 */
#include "backends/gl/GlUnitQuad.h"

namespace wb {

GlUnitQuad::GlUnitQuad() {
    constexpr float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

GlUnitQuad::~GlUnitQuad() {
    if (buffer != 0) glDeleteBuffers(1, &buffer);
}

void GlUnitQuad::Attach(const GLuint attribute) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(attribute);
    // The vertex array remembers the buffer bound at this call, so the bind above must come first.
    glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
}

void GlUnitQuad::DrawInstances(const GLuint vertexArray, const size_t instances, GlRenderStats& stats) {
    const auto count = static_cast<GLsizei>(instances);
    glBindVertexArray(vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kVertices, count);
    stats.AddDraw(kTriangles, count);
    glBindVertexArray(0);
}

}  // namespace wb
