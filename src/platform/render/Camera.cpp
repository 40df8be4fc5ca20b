#include "platform/render/Camera.h"

#include <algorithm>
#include <utility>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace wb {

int Camera::pixelWidth() const { return hasTargetSize() ? targetWidth : engine().screen().width; }

int Camera::pixelHeight() const { return hasTargetSize() ? targetHeight : engine().screen().height; }

float Camera::aspect() const {
    const int height = pixelHeight();
    return height > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(height) : 1.0f;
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
    const int id = nextHookId++;
    (delivering ? addedDuringDelivery : hooks).push_back({id, std::move(hook)});
    return id;
}

void Camera::RemoveAfterRenderHook(const int id) {
    const auto matches = [id](const Hook& h) { return h.id == id; };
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
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](const Hook& h) { return h.id == 0; }),
                hooks.end());
    for (Hook& added : addedDuringDelivery) hooks.push_back(std::move(added));
    addedDuringDelivery.clear();
}

}  // namespace wb
