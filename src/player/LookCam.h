#pragma once

#include "platform/core/Component.h"

namespace wb {

// Keeps a label, bar or sprite in the world turned about the vertical axis toward the main camera.
class LookCam : public Component {
public:
    // The main camera's object, taken before the first frame.
    GameObject* target = nullptr;

    // Turns `_who` toward `_lookTarget` (flat unless `withY`), by the fraction deltaTime × speed of the way
    // from this component's own rotation; a direction of zero length leaves it alone.
    void LookTarget(const GameObject& _lookTarget, GameObject& _who, float speed, bool withY) const;

    void Start() override;
    void Update() override;

    // Almost at once: the billboard keeps up with a moving camera.
    static constexpr float kTurnSpeed = 50.0f;
};

}  // namespace wb
