#pragma once

#include "platform/core/Component.h"

namespace wb {

class RotDefenceObj;

// A ball of the defender ring. An enemy it touches takes the ring's damage and, if it lives, is pushed
// along the ball's forward axis.
class RotDefenceTrigger : public Component {
public:
    RotDefenceObj* rotDefenceObj = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
