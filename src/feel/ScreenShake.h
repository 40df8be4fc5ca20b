#pragma once

#include "feel/FeelLook.h"
#include "platform/core/Component.h"

namespace wb {

class Camera;

// Shakes the drawn view of a camera: only its view offset moves, never its transform, which the game reads
// for what is seen and aimed at. With reduced motion there is no shake.
class ScreenShake : public Component {
public:
    ShakeLook look;
    // The scene's main camera when not set (found at the first shake and kept).
    Camera* view = nullptr;

    // Starts a shake of this amplitude (world units), unless a stronger one is under way.
    void Kick(float amplitude);
    bool shaking() const { return strength > 0.0f; }

    void LateUpdate() override;

private:
    Camera* Target();

    float strength = 0.0f;
    float elapsed = 0.0f;
};

}  // namespace wb
