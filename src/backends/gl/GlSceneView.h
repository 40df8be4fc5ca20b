#pragma once

#include "backends/gl/GlMatrix.h"
#include "backends/gl/GlProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

class Camera;

// What every scene shader needs of one frame: the camera, the light and the fog. Built once per frame
// from the main camera.
struct GlSceneView {
    // Fog starts past the playfield around the hero and swallows the ground well before the horizon, so the
    // endless ground fades into the sky instead of ending at an edge.
    static constexpr float kFogStart = 45.0f;
    static constexpr float kFogEnd = 140.0f;
    // A bright, soft light: sky-lit tops, a warm sun from above and behind the viewer, a ground bounce
    // that keeps undersides readable. The faces of a low-poly model each land on a clearly different shade.
    static constexpr Color kSkyAmbient{0.55f, 0.57f, 0.63f};
    static constexpr Color kGroundAmbient{0.40f, 0.38f, 0.40f};
    static constexpr Color kSunColor{0.52f, 0.49f, 0.44f};

    GlMatrix viewProjection;
    Vector3 cameraPosition;
    Vector3 cameraRight{1.0f, 0.0f, 0.0f};
    Vector3 cameraUp{0.0f, 1.0f, 0.0f};
    Vector3 cameraForward{0.0f, 0.0f, 1.0f};
    // Toward the sun, unit length.
    Vector3 sunDirection{0.0f, 1.0f, 0.0f};
    Color fogColor = Color::black();

    static GlSceneView From(const Camera& camera, int width, int height);
};

// The locations of the shared uniforms in one program, looked up once.
struct GlViewUniforms {
    GLint viewProjection = -1;
    GLint cameraPosition = -1;
    GLint cameraRight = -1;
    GLint cameraUp = -1;
    GLint sunDirection = -1;
    GLint sunColor = -1;
    GLint skyAmbient = -1;
    GLint groundAmbient = -1;
    GLint fogColor = -1;
    GLint fogRange = -1;

    static GlViewUniforms Locate(const GlProgram& program);
    // The program must be in use.
    void Set(const GlSceneView& view) const;
};

}  // namespace wb
