/*
 * Turns polylines into camera-facing ribbons of triangles on the CPU and draws them all with one
 * blended call. Add appends world-space vertices to a shared list, so lines with different
 * transforms and tints fit in one buffer, and Draw uploads that list. The list lasts until Begin
 * clears it, so a frame runs Begin, the Adds, then Draw. The ribbons are already turned towards
 * the camera given to Add, so Draw needs the same view.
 */
#include "backends/gl/GlLinePass.h"

#include "backends/gl/GlSceneShaders.h"
#include "platform/render/LineRenderer.h"

#include <cstddef>

namespace wb {

GlLinePass::GlLinePass(const GlDialect dialect)
    : program(dialect, "line", GlSceneShaders::kLineVertex, GlSceneShaders::kLineFragment),
      uniforms(GlViewUniforms::Locate(program)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    // The attribute pointers below record whichever buffer is bound to GL_ARRAY_BUFFER when they
    // are set, so this has to come before them.
    vertexBuffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlLinePass::~GlLinePass() {
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
}

void GlLinePass::Add(const LineRenderer& line, const GlMatrix& world, const Color tint,
                     const GlSceneView& view) {
    const int count = line.positionCount();
    if (count < 2) return;
    const Color color{line.color.r * tint.r, line.color.g * tint.g, line.color.b * tint.b,
                      line.color.a * tint.a};
    const auto point = [&](const int i) {
        const Vector3 p = line.points[static_cast<size_t>(i)];
        return line.useWorldSpace ? p : world.TransformPoint(p);
    };
    // Each point's half-width across the line, turned to face the camera.
    const auto side = [&](const int i) {
        const Vector3 here = point(i);
        // An inner point takes its direction from both neighbours, so the two segments meeting
        // there share one edge and leave no gap; an end point uses its single neighbour.
        const Vector3 along = point(i < count - 1 ? i + 1 : i) - point(i > 0 ? i - 1 : i);
        Vector3 across = Vector3::Cross(along, here - view.cameraPosition).normalized();
        // A line pointing straight at the camera, or coinciding points, gives no cross product to
        // follow.
        if (across.IsApproximatelyZero()) across = view.cameraRight;
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // Widths 2 to 4 over three points give the middle one t = 0.5, width 3 and half-width 1.5.
        return across * ((line.startWidth + (line.endWidth - line.startWidth) * t) * 0.5f);
    };
    Vector3 fromPoint = point(0);
    Vector3 fromSide = side(0);
    for (int i = 1; i < count; ++i) {
        const Vector3 toPoint = point(i);
        const Vector3 toSide = side(i);
        const Vertex a{fromPoint - fromSide, color}, b{fromPoint + fromSide, color};
        const Vertex c{toPoint - toSide, color}, d{toPoint + toSide, color};
        vertices.insert(vertices.end(), {a, b, c, c, b, d});
        fromPoint = toPoint;
        fromSide = toSide;
    }
}

void GlLinePass::Draw(const GlSceneView& view, GlRenderStats& stats) {
    if (vertices.empty()) return;
    vertexBuffer.Upload(vertices.data(), vertices.size() * sizeof(Vertex));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    program.Use();
    uniforms.Set(view);
    glBindVertexArray(vertexArray);
    const auto count = static_cast<GLsizei>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    stats.AddDraw(count / 3);
    glBindVertexArray(0);
    // The depth mask also governs glClear, so leaving it off would stop a later clear of the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wb
