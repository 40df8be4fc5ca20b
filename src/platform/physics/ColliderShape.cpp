/*
 * Answers the geometric questions the physics world puts to a posed sphere or box: bounds, lowest
 * point, closest point, overlap and contact. Contact picks a routine by the two kinds, and each
 * routine reports a normal from its first shape toward its second and a depth that leaves the
 * margin out. Boxes are handled by projecting onto their axes, so those must be unit length and
 * perpendicular.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>
#include <limits>

namespace wb {

namespace {

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Below this a cross product of two box axes is treated as parallel edges, which give no separating axis.
constexpr float kParallelEpsilon = 1e-4f;
// An edge-edge axis must beat a face axis by this much to be chosen: face normals give steadier pushes.
constexpr float kFaceBias = 1e-3f;

// Works in the box's own coordinates: the sphere's centre is clamped to the half extents on each
// axis, which gives the closest point, and a centre that needed no clamping is inside. A false
// return leaves `out` untouched.
bool SphereBox(const ColliderShape& sphere, const ColliderShape& box, float margin, ShapeContact& out) {
    const Vector3 local = sphere.centre - box.centre;
    bool inside = true;
    Vector3 closest = box.centre;
    float coords[3] = {};
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(box.halfExtents, i);
        coords[i] = Vector3::Dot(local, box.axes[i]);
        float q = coords[i];
        if (q > h) {
            q = h;
            inside = false;
        } else if (q < -h) {
            q = -h;
            inside = false;
        }
        closest += box.axes[i] * q;
    }
    if (!inside) {
        const Vector3 d = closest - sphere.centre;
        const float distanceSqr = d.sqrMagnitude();
        const float reach = sphere.radius + margin;
        if (distanceSqr > reach * reach) return false;
        const float distance = std::sqrt(distanceSqr);
        if (distance > 1e-6f) {
            out.normal = d / distance;
            // Radius 0.5 at distance 0.51 with margin 0.02 passes the test above, yet the depth is
            // -0.01.
            out.depth = sphere.radius - distance;
            out.point = closest;
            return true;
        }
        // The centre lies on the surface: fall through and push out through the nearest face.
    }
    // For a centre inside, the closest point is the centre itself and gives no direction, so the
    // face with the smallest remaining distance is used.
    int face = 0;
    float faceDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float distance = Axis(box.halfExtents, i) - std::fabs(coords[i]);
        if (distance < faceDistance) {
            faceDistance = distance;
            face = i;
        }
    }
    const float side = coords[face] >= 0.0f ? 1.0f : -1.0f;
    // The sphere leaves through that face, so the box is pushed the other way.
    out.normal = box.axes[face] * -side;
    // With half extents of 1, radius 0.5 and the centre at 0.8 along the first axis, faceDistance
    // is 0.2 and the depth 0.7: the sphere must travel to the face and then its whole radius.
    out.depth = sphere.radius + faceDistance;
    out.point = sphere.centre + box.axes[face] * (side * faceDistance);
    return true;
}

// Half the length of the box's shadow on `axis`, which must be a unit vector for the result to be
// a distance.
float ProjectedRadius(const ColliderShape& box, Vector3 axis) {
    return box.halfExtents.x * std::fabs(Vector3::Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Vector3::Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(Vector3::Dot(box.axes[2], axis));
}

// Separating axis test over the 15 axes of two oriented boxes; the axis of least overlap is the normal.
bool BoxBox(const ColliderShape& a, const ColliderShape& b, float margin, ShapeContact& out) {
    const Vector3 t = b.centre - a.centre;
    float best = std::numeric_limits<float>::max();
    Vector3 bestAxis = Vector3::right();
    auto consider = [&](Vector3 axis, float bias) {
        const float along = Vector3::Dot(t, axis);
        const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(along);
        if (overlap < -margin) return false;
        // The bias enters the comparison only; `best` keeps the true overlap. Against a face
        // overlap of 0.3, an edge axis with 0.2995 loses and one with 0.298 wins.
        if (overlap + bias < best) {
            best = overlap;
            // `t` runs from a to b, so the flip keeps the normal pointing toward b.
            bestAxis = along < 0.0f ? -axis : axis;
        }
        return true;
    };
    for (const Vector3& axis : a.axes)
        if (!consider(axis, 0.0f)) return false;
    for (const Vector3& axis : b.axes)
        if (!consider(axis, 0.0f)) return false;
    for (const Vector3& axisA : a.axes)
        for (const Vector3& axisB : b.axes) {
            const Vector3 cross = Vector3::Cross(axisA, axisB);
            const float length = cross.magnitude();
            // Skipping also avoids dividing by a length near zero.
            if (length < kParallelEpsilon) continue;
            if (!consider(cross / length, kFaceBias)) return false;
        }
    out.normal = bestAxis;
    out.depth = best;
    // An estimate: midway between the points of each box closest to the other's centre.
    out.point = (a.ClosestPoint(b.centre) + b.ClosestPoint(a.centre)) * 0.5f;
    return true;
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 centre, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.centre = centre;
    shape.radius = radius;
    return shape;
}

ColliderShape ColliderShape::Box(Vector3 centre, const Vector3 (&axes)[3], Vector3 halfExtents) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.centre = centre;
    for (int i = 0; i < 3; ++i) shape.axes[i] = axes[i];
    shape.halfExtents = halfExtents;
    return shape;
}

// A box with half extents of 1 turned 45 degrees about y gets an x extent of about 0.707 + 0.707 =
// 1.414.
Aabb ColliderShape::BoxBounds() const {
    Vector3 extent;
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(halfExtents, i);
        extent.x += std::fabs(axes[i].x) * h;
        extent.y += std::fabs(axes[i].y) * h;
        extent.z += std::fabs(axes[i].z) * h;
    }
    return {centre - extent, centre + extent};
}

float ColliderShape::LowestPoint() const {
    if (kind == Kind::Sphere) return centre.y - radius;
    float drop = 0.0f;
    // The same sum as the y extent in BoxBounds, without the work for x and z.
    for (int i = 0; i < 3; ++i) drop += std::fabs(axes[i].y) * Axis(halfExtents, i);
    return centre.y - drop;
}

Vector3 ColliderShape::ClosestPoint(Vector3 point) const {
    if (kind == Kind::Sphere) {
        const Vector3 d = point - centre;
        const float sqr = d.sqrMagnitude();
        // Past this test `sqr` is above zero, so the division below never meets a zero.
        if (sqr <= radius * radius) return point;
        return centre + d * (radius / std::sqrt(sqr));
    }
    const Vector3 local = point - centre;
    Vector3 closest = centre;
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(halfExtents, i);
        const float q = Vector3::Dot(local, axes[i]);
        // Clamping each coordinate leaves a point inside the box where it is.
        closest += axes[i] * (q > h ? h : (q < -h ? -h : q));
    }
    return closest;
}

bool ColliderShape::OverlapsSphere(Vector3 sphereCentre, float sphereRadius) const {
    if (kind == Kind::Sphere) {
        const float reach = radius + sphereRadius;
        return (sphereCentre - centre).sqrMagnitude() <= reach * reach;
    }
    return (ClosestPoint(sphereCentre) - sphereCentre).sqrMagnitude() <= sphereRadius * sphereRadius;
}

bool ColliderShape::Contact(const ColliderShape& a, const ColliderShape& b, float margin, ShapeContact& out) {
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere)
        return SphereContact(a.centre, a.radius, b.centre, b.radius, margin, out);
    if (a.kind == Kind::Sphere) return SphereBox(a, b, margin, out);
    if (b.kind == Kind::Sphere) {
        if (!SphereBox(b, a, margin, out)) return false;
        // SphereBox ran with the shapes swapped, so its normal points from b to a; depth and point
        // do not depend on the order.
        out.normal = -out.normal;
        return true;
    }
    return BoxBox(a, b, margin, out);
}

}  // namespace wb
