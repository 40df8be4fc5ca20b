#pragma once

#include "platform/core/Component.h"

namespace wb {

// Holds the default search radius of a target finder beside it.
class LookRadius : public Component {
public:
    float lookRadius = 10.0f;
    bool isDrawGizmos = false;
};

}  // namespace wb
