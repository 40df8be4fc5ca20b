#pragma once

#include "platform/core/Component.h"

namespace wb {

// An edge trigger of a ground piece: when the hero leaves it, the ground controller carries the farthest
// pieces ahead.
class GroundTrigger : public Component {
public:
    void OnTriggerExit(Collider& other) override;
};

}  // namespace wb
