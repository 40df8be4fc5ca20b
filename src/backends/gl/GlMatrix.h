#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace wb {

class Transform;

// A 4 × 4 matrix in OpenGL's column-major order, for the camera and the instance transforms. Only what
// the renderer needs: compose, perspective, view, and a transform from position, rotation and scale.
struct GlMatrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(const int row, const int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float at(const int row, const int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    const float* data() const { return m.data(); }

    static GlMatrix Identity() { return {}; }
    // Right-handed clip space as OpenGL expects, vertical field of view in degrees.
    static GlMatrix Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static GlMatrix Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // World to view for an eye at `position` looking along `rotation`'s forward axis (+z of the game's
    // left-handed convention, seen by OpenGL's right-handed view as -z).
    static GlMatrix View(Vector3 position, Quaternion rotation);
    // The affine map with these columns: x, y and z axes, then the origin.
    static GlMatrix FromColumns(Vector3 x, Vector3 y, Vector3 z, Vector3 origin);
    static GlMatrix Transform(Vector3 position, Quaternion rotation, Vector3 scale);
    // An object's local space to the world, composed down its parent chain (so a scaled parent with a
    // turned child is exact, where position, rotation and lossy scale are not).
    static GlMatrix LocalToWorld(const wb::Transform& transform);
    // Pixels with the origin at the bottom left to clip space.
    static GlMatrix Screen(float width, float height);

    Vector3 TransformPoint(Vector3 point) const;
    // x, y, z divided by w.
    Vector3 Project(Vector3 point) const;
};

GlMatrix operator*(const GlMatrix& a, const GlMatrix& b);

}  // namespace wb
