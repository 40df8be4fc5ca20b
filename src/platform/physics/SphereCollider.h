#pragma once

#include "platform/physics/Collider.h"

namespace wb {

// A sphere around `center` (in the object's local axes). The radius is scaled by the largest axis of the
// object's lossy scale, so the shape stays a sphere.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Vector3 center;

    ColliderShape worldShape() const override;
};

}  // namespace wb
