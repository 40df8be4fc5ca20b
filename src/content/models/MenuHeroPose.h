#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Animator;

// The menu hero's celebration, seen: while its body animator plays "LevelUp" the body hops and turns once
// round, and it comes back to rest where it stood. It sits on the body, over the pose of the model.
class MenuHeroPose : public Component {
public:
    Animator* bodyAnim = nullptr;

    void Awake() override;
    void Update() override;

private:
    Vector3 restPosition = Vector3::zero();
};

}  // namespace wb
