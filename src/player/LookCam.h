#pragma once

#include "platform/core/Component.h"

namespace wb {

// Keeps a label, bar or sprite in the world square to the main camera: it takes the camera's rotation, so
// its plane stays parallel to the image and its horizontal edge level on the screen wherever the camera
// stands and however the object's parents turn. A canvas on it reads for the camera (it looks along the
// canvas's forward axis).
class LookCam : public Component {
public:
    // The main camera's object, taken before the first frame.
    GameObject* target = nullptr;

    // Turns `_who` toward `_lookTarget` (flat unless `withY`), by the fraction deltaTime × speed of the way
    // from this component's own rotation; a direction of zero length leaves it alone.
    void LookTarget(const GameObject& _lookTarget, GameObject& _who, float speed, bool withY) const;

    void Start() override;
    // After every update and tween of the frame, so a parent turned in it cannot tip the billboard.
    void LateUpdate() override;
};

}  // namespace wb
