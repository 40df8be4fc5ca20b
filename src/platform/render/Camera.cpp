/*
 * Projects world points to pixels, works out the image size and field of view, and hands finished
 * frames to registered hooks. The size comes from the target, or from the screen when none is set,
 * and reaches the projection through aspect(). While DeliverFrame walks the hooks, that list keeps
 * its length: additions wait in a second list and removals only zero an id, and both are settled
 * after the walk.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"

namespace wb {

Camera* Camera::main(const Scene& scene) {
    return scene.FindObjectOfTypeWhere<Camera>([](const Camera& camera) {
        return camera.enabled() && camera.gameObject().CompareTag(kMainCameraTag);
    });
}

Vector3 Camera::WorldToScreenPoint(const Vector3 worldPoint) const {
    // Into the camera's axes: x right, y up, z forward.
    const Vector3 local = transform().InverseTransformDirection(worldPoint - transform().position());
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // Keeps the division finite for a point level with the camera. A point behind it keeps its
        // negative depth, so x and y come out mirrored through the image centre and callers need
        // to check z.
        const float depth = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        halfHeight = depth * std::tan(VerticalFieldOfView(aspect()) * 0.5f * Mathf::Deg2Rad);
    }
    const float halfWidth = halfHeight * aspect();
    // Maps -halfWidth..halfWidth to 0..width: on an 800-pixel image, a point halfway from the
    // centre to the right edge lands at (0.25 + 0.5) * 800 = 600.
    return {(local.x / halfWidth * 0.5f + 0.5f) * width, (local.y / halfHeight * 0.5f + 0.5f) * height,
            local.z};
}

Vector3 Camera::drawnPosition() const {
    return transform().position() + transform().rotation() * viewOffset;
}

int Camera::pixelWidth() const { return hasTargetSize() ? targetWidth : engine().screen().width; }

int Camera::pixelHeight() const { return hasTargetSize() ? targetHeight : engine().screen().height; }

float Camera::aspect() const {
    const int height = pixelHeight();
    // A height of 0 counts as square, which avoids dividing by zero.
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
}

float Camera::VerticalFieldOfView(const float imageAspect) const {
    // With turnsWithScreen, a fieldOfView of 60 on an image of aspect 2 gives 2 * atan(0.577 / 2),
    // about 32 degrees.
    if (!turnsWithScreen || imageAspect <= 1.0f) return fieldOfView;
    // Upright, the short side is the width: its half-angle has tan(fov / 2) / aspect as its tangent, with
    // the upright aspect the inverse of this one.
    return 2.0f * std::atan(std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) / imageAspect) * Mathf::Rad2Deg;
}

void Camera::SetTargetSize(const int width, const int height) {
    WB_ASSERT(width > 0 && height > 0, "camera target size must be positive");
    targetWidth = width;
    targetHeight = height;
}

void Camera::ClearTargetSize() {
    targetWidth = 0;
    targetHeight = 0;
}

int Camera::AddAfterRenderHook(AfterRenderHook hook) {
    WB_ASSERT(hook != nullptr, "empty after-render hook");
    // Ids start at 1, leaving 0 free to mark a removed hook.
    const int id = nextHookId++;
    (delivering ? addedDuringDelivery : hooks).push_back({id, std::move(hook)});
    return id;
}

void Camera::RemoveAfterRenderHook(const int id) {
    const auto matches = [id](const Hook& h) { return h.id == id; };
    // Waiting hooks can be erased outright even during delivery, because the walk never touches
    // this list.
    addedDuringDelivery.erase(std::remove_if(addedDuringDelivery.begin(), addedDuringDelivery.end(), matches),
                              addedDuringDelivery.end());
    const auto found = std::find_if(hooks.begin(), hooks.end(), matches);
    if (found == hooks.end()) return;
    // During delivery the hook may be the one running: empty it now, drop it once delivery ends.
    if (delivering)
        found->id = 0;
    else
        hooks.erase(found);
}

bool Camera::hasAfterRenderHooks() const {
    return std::any_of(hooks.begin(), hooks.end(), [](const Hook& h) { return h.id != 0; }) ||
           !addedDuringDelivery.empty();
}

void Camera::DeliverFrame(const RenderedFrame& frame) {
    WB_ASSERT(!delivering, "DeliverFrame called from inside an after-render hook");
    delivering = true;
    for (const Hook& hook : hooks)
        if (hook.id != 0) hook.call(frame);
    delivering = false;
    // Hooks removed during delivery are destroyed only here, so one that removes itself keeps its
    // captured data until it has returned.
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.id == 0; }),
                hooks.end());
    for (Hook& added : addedDuringDelivery) hooks.push_back(std::move(added));
    addedDuringDelivery.clear();
}

}  // namespace wb
