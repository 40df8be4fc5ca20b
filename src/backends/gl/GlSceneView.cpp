#include "backends/gl/GlSceneView.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace wb {

namespace {

// The sun stands high, a little behind the viewer and to the right, so the faces turned to the camera are
// lit and the two sides of a model differ.
constexpr float kSunHeight = 1.0f;
constexpr float kSunBehind = 0.5f;
constexpr float kSunRight = 0.3f;

void SetColor(const GLint location, const Color c) {
    if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

void SetVector(const GLint location, const Vector3 v) {
    if (location >= 0) glUniform3f(location, v.x, v.y, v.z);
}

}  // namespace

GlSceneView GlSceneView::From(const Camera& camera, const int width, const int height) {
    const Transform& eye = camera.transform();
    const Vector3 position = camera.drawnPosition();
    const Quaternion rotation = eye.rotation();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const GlMatrix projection =
        camera.orthographic
            ? GlMatrix::Orthographic(camera.orthographicSize, aspect, camera.nearClipPlane,
                                     camera.farClipPlane)
            : GlMatrix::Perspective(camera.VerticalFieldOfView(aspect), aspect, camera.nearClipPlane,
                                    camera.farClipPlane);

    GlSceneView view;
    view.viewProjection = projection * GlMatrix::View(position, rotation);
    view.cameraPosition = position;
    view.cameraRight = rotation * Vector3::right();
    view.cameraUp = rotation * Vector3::up();
    view.cameraForward = rotation * Vector3::forward();
    // "Ahead" on the ground is where the top of the image points, whether the camera looks level or
    // straight down (then its forward has no ground part but its up has).
    Vector3 ahead = (view.cameraForward + view.cameraUp).Flat().normalized();
    if (ahead.IsApproximatelyZero()) ahead = Vector3::forward();
    const Vector3 right = Vector3::Cross(Vector3::up(), ahead).normalized();
    view.sunDirection = (Vector3::up() * kSunHeight - ahead * kSunBehind + right * kSunRight).normalized();
    view.fogColor = camera.backgroundColor;
    return view;
}

GlViewUniforms GlViewUniforms::Locate(const GlProgram& program) {
    GlViewUniforms u;
    u.viewProjection = program.Uniform("uViewProjection");
    u.cameraPosition = program.Uniform("uCameraPosition");
    u.cameraRight = program.Uniform("uCameraRight");
    u.cameraUp = program.Uniform("uCameraUp");
    u.sunDirection = program.Uniform("uSunDirection");
    u.sunColor = program.Uniform("uSunColor");
    u.skyAmbient = program.Uniform("uSkyAmbient");
    u.groundAmbient = program.Uniform("uGroundAmbient");
    u.fogColor = program.Uniform("uFogColor");
    u.fogRange = program.Uniform("uFogRange");
    return u;
}

void GlViewUniforms::Set(const GlSceneView& view) const {
    if (viewProjection >= 0) glUniformMatrix4fv(viewProjection, 1, GL_FALSE, view.viewProjection.data());
    SetVector(cameraPosition, view.cameraPosition);
    SetVector(cameraRight, view.cameraRight);
    SetVector(cameraUp, view.cameraUp);
    SetVector(sunDirection, view.sunDirection);
    SetColor(sunColor, GlSceneView::kSunColor);
    SetColor(skyAmbient, GlSceneView::kSkyAmbient);
    SetColor(groundAmbient, GlSceneView::kGroundAmbient);
    SetColor(fogColor, view.fogColor);
    if (fogRange >= 0) glUniform2f(fogRange, GlSceneView::kFogStart, GlSceneView::kFogEnd);
}

}  // namespace wb
