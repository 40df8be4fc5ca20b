#pragma once

#include <cmath>

#include "platform/math/Vector3.h"
#include "platform/physics/Aabb.h"

namespace wb {

// Where two shapes touch. `normal` is a unit vector pointing from the first shape toward the second
// (the direction that pushes the second out); `depth` is the penetration, negative for a gap.
struct ShapeContact {
    Vector3 point;
    Vector3 normal = Vector3::right();
    float depth = 0.0f;
};

// A collider's shape posed in world space: a sphere, or a box with its own unit axes (an oriented box).
// Colliders compute one from their transform; the world caches one per collider per step.
struct ColliderShape {
    enum class Kind { Sphere, Box };

    Kind kind = Kind::Sphere;
    Vector3 centre;
    // Sphere only.
    float radius = 0.0f;
    // Box only: unit axes in world space and the half size along each.
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;

    static ColliderShape Sphere(Vector3 centre, float radius);
    static ColliderShape Box(Vector3 centre, const Vector3 (&axes)[3], Vector3 halfExtents);

    // The sphere's inline: the step takes every collider's bounds, most of them spheres, and one returned
    // from another unit comes back through memory.
    Aabb Bounds() const {
        if (kind == Kind::Sphere) {
            const Vector3 r(radius, radius, radius);
            return {centre - r, centre + r};
        }
        return BoxBounds();
    }
    Aabb BoxBounds() const;
    // Smallest world y of the shape, for resting on the ground plane.
    float LowestPoint() const;
    Vector3 ClosestPoint(Vector3 point) const;
    // Touching counts as overlapping.
    bool OverlapsSphere(Vector3 sphereCentre, float sphereRadius) const;
    void Translate(Vector3 delta) { centre += delta; }

    // True when the shapes overlap or are at most `margin` apart; fills `out` (normal from a to b).
    static bool Contact(const ColliderShape& a, const ColliderShape& b, float margin, ShapeContact& out);
    // Whether two spheres overlap or are at most `margin` apart: SphereContact's test alone, for a caller
    // that needs the contact itself only later, if at all.
    static bool SpheresTouch(Vector3 centreA, float radiusA, Vector3 centreB, float radiusB, float margin) {
        const float reach = radiusA + radiusB + margin;
        return !((centreB - centreA).sqrMagnitude() > reach * reach);
    }
    // Contact of two spheres given by centre and radius: what Contact computes for two sphere shapes,
    // for callers that keep spheres packed rather than as whole shapes.
    static bool SphereContact(Vector3 centreA, float radiusA, Vector3 centreB, float radiusB, float margin,
                              ShapeContact& out) {
        if (!SpheresTouch(centreA, radiusA, centreB, radiusB, margin)) return false;
        const Vector3 d = centreB - centreA;
        const float distance = std::sqrt(d.sqrMagnitude());
        // Coincident centres have no direction; any fixed horizontal one keeps the push deterministic.
        out.normal = distance > 1e-6f ? d / distance : Vector3::right();
        out.depth = radiusA + radiusB - distance;
        out.point = centreA + out.normal * (radiusA - out.depth * 0.5f);
        return true;
    }
};

}  // namespace wb
