#pragma once

#include "platform/physics/Collider.h"

namespace wb {

// A box of `size` around `center`, both in the object's local axes: it turns with the object's world
// rotation and stretches with its lossy scale.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    ColliderShape worldShape() const override;
};

}  // namespace wb
