/*
 * Builds and combines the matrices that carry points from local space through world and view to
 * clip space. Points are column vectors, so in a * b the right-hand matrix applies first. View,
 * Transform and LocalToWorld go through FromColumns, which keeps the bottom row at 0, 0, 0, 1;
 * Perspective alone replaces that row, and Project divides by the w it yields. Sizes, aspect and
 * the distance between the planes are divisors, so callers must pass non-zero values.
 */
#include "backends/gl/GlMatrix.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace wb {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

GlMatrix operator*(const GlMatrix& a, const GlMatrix& b) {
    GlMatrix product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            product.at(row, column) = sum;
        }
    return product;
}

GlMatrix GlMatrix::Perspective(const float fieldOfViewDegrees, const float aspect, const float nearPlane,
                               const float farPlane) {
    // The cotangent of half the angle: 90 degrees gives 1, so a point 10 up and 10 ahead gets y =
    // 10 and w = 10, the top edge of the image.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * kDegreesToRadians / 2.0f);
    GlMatrix p;
    // The default is the identity, whose 1 at (3, 3) would otherwise be added to w; w must be
    // exactly -z.
    p.m.fill(0.0f);
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // Near 1 and far 3 give -2 here and -3 in the next entry: z = -1 becomes -1 / 1 = -1, and z =
    // -3 becomes 3 / 3 = 1.
    p.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    p.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    p.at(3, 2) = -1.0f;
    return p;
}

GlMatrix GlMatrix::Orthographic(const float halfHeight, const float aspect, const float nearPlane,
                                const float farPlane) {
    GlMatrix p;
    // The bottom row stays that of the identity, so w is 1 and size does not shrink with distance.
    p.at(0, 0) = 1.0f / (halfHeight * aspect);
    p.at(1, 1) = 1.0f / halfHeight;
    p.at(2, 2) = -2.0f / (farPlane - nearPlane);
    p.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return p;
}

GlMatrix GlMatrix::View(const Vector3 position, const Quaternion rotation) {
    // The inverse of the camera's placement takes the world into view axes x right, y up, z forward (the
    // game's left-handed frame).
    const Quaternion inverse = Quaternion::Inverse(rotation);
    // The columns are the world axes seen from the camera; negating z turns that into OpenGL's
    // right-handed view looking down -z.
    const auto flipZ = [](const Vector3 v) { return Vector3(v.x, v.y, -v.z); };
    return FromColumns(flipZ(inverse * Vector3(1.0f, 0.0f, 0.0f)), flipZ(inverse * Vector3(0.0f, 1.0f, 0.0f)),
                       flipZ(inverse * Vector3(0.0f, 0.0f, 1.0f)),
                       flipZ(inverse * (Vector3::zero() - position)));
}

GlMatrix GlMatrix::FromColumns(const Vector3 x, const Vector3 y, const Vector3 z, const Vector3 origin) {
    GlMatrix m;
    m.at(0, 0) = x.x;
    m.at(1, 0) = x.y;
    m.at(2, 0) = x.z;
    m.at(0, 1) = y.x;
    m.at(1, 1) = y.y;
    m.at(2, 1) = y.z;
    m.at(0, 2) = z.x;
    m.at(1, 2) = z.y;
    m.at(2, 2) = z.z;
    m.at(0, 3) = origin.x;
    m.at(1, 3) = origin.y;
    m.at(2, 3) = origin.z;
    return m;
}

GlMatrix GlMatrix::Transform(const Vector3 position, const Quaternion rotation, const Vector3 scale) {
    // Scale sits inside the rotation, so it stretches along the object's own axes and not the
    // world's.
    return FromColumns(rotation * Vector3(scale.x, 0.0f, 0.0f), rotation * Vector3(0.0f, scale.y, 0.0f),
                       rotation * Vector3(0.0f, 0.0f, scale.z), position);
}

GlMatrix GlMatrix::LocalToWorld(const wb::Transform& transform) {
    // The columns are the local axes taken into the world: one walk up the chain each, no 4 × 4 products.
    return FromColumns(transform.TransformVector(Vector3::right()), transform.TransformVector(Vector3::up()),
                       transform.TransformVector(Vector3::forward()), transform.position());
}

GlMatrix GlMatrix::Screen(const float width, const float height) {
    GlMatrix s;
    // With a width of 800, x = 0 maps to -1, 400 to 0 and 800 to 1.
    s.at(0, 0) = 2.0f / width;
    s.at(1, 1) = 2.0f / height;
    s.at(0, 3) = -1.0f;
    s.at(1, 3) = -1.0f;
    return s;
}

// Leaves the bottom row out, so the result is complete only for affine matrices; use Project for a
// perspective one.
Vector3 GlMatrix::TransformPoint(const Vector3 point) const {
    return {at(0, 0) * point.x + at(0, 1) * point.y + at(0, 2) * point.z + at(0, 3),
            at(1, 0) * point.x + at(1, 1) * point.y + at(1, 2) * point.z + at(1, 3),
            at(2, 0) * point.x + at(2, 1) * point.y + at(2, 2) * point.z + at(2, 3)};
}

Vector3 GlMatrix::Project(const Vector3 point) const {
    const Vector3 p = TransformPoint(point);
    const float w = at(3, 0) * point.x + at(3, 1) * point.y + at(3, 2) * point.z + at(3, 3);
    // A point with w = 0 has no finite projection and comes back undivided. Under Perspective,
    // points behind the eye have a negative w and come out mirrored in x and y.
    return w != 0.0f ? p * (1.0f / w) : p;
}

}  // namespace wb
