#pragma once

#include "platform/core/Component.h"

namespace wb {

// A soft round shadow on the ground (y = 0) under the object, the cheap kind that reads well from a
// top-down camera. The renderer draws one for every active, enabled BlobShadow.
class BlobShadow : public Component {
public:
    // Radius on the ground in world units, before the object's scale.
    float radius = 0.6f;
    // Darkness at the centre, 0..1.
    float opacity = 0.35f;
};

}  // namespace wb
