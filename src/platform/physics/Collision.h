#pragma once

#include "platform/math/Vector3.h"

namespace wb {

class Collider;
class GameObject;
class Rigidbody;

// What OnCollisionEnter receives: the other side of the contact, seen from the receiving object.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The other collider's attached body; nullptr when it is static.
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    // Unit vector from the other collider toward the receiving one: the way the receiver is pushed.
    Vector3 normal;
};

}  // namespace wb
