#include "player/LookCam.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

namespace wb {

void LookCam::Start() {
    Camera* camera = Camera::main(scene());
    target = camera != nullptr ? &camera->gameObject() : nullptr;
}

void LookCam::LateUpdate() {
    // Turning toward the camera's position instead would leave the plane slanted to the image wherever the
    // camera is not straight behind (it lags a moving hero), and its edge tilted on the screen.
    if (target != nullptr) transform().SetRotation(target->transform().rotation());
}

void LookCam::LookTarget(const GameObject& _lookTarget, GameObject& _who, const float speed,
                         const bool withY) const {
    Vector3 direction = _lookTarget.transform().position() - _who.transform().position();
    if (!withY) direction.y = 0.0f;
    if (direction.IsApproximatelyZero()) return;
    const float t = std::clamp(time().deltaTime * speed, 0.0f, 1.0f);
    _who.transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(direction), t));
}

}  // namespace wb
