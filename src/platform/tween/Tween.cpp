/*
 * Each method passes the handle itself to its service, which looks the tween up before touching
 * it. A default-made handle has no service, so its setters and Kill() do nothing and IsActive() is
 * false. Setters return a copy of the handle, which names the same tween, so a whole chain
 * configures one tween.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/tween/TweenService.h"

namespace wb {

Tween Tween::SetEase(const Ease ease) {
    if (service) service->SetEase(*this, ease);
    return *this;
}

Tween Tween::SetDelay(const float seconds) {
    if (service) service->SetDelay(*this, seconds);
    return *this;
}

Tween Tween::SetLoops(const int loops, const LoopType type) {
    if (service) service->SetLoops(*this, loops, type);
    return *this;
}

Tween Tween::From(const float value) {
    if (service) service->SetFrom(*this, value);
    return *this;
}

Tween Tween::From(const Vector3 value) {
    if (service) service->SetFrom(*this, value);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (service) service->SetOnUpdate(*this, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) {
    if (service) service->SetOnComplete(*this, std::move(callback));
    return *this;
}

bool Tween::IsActive() const { return service && service->IsActive(*this); }

void Tween::Kill(const bool complete) {
    if (service) service->Kill(*this, complete);
}

}  // namespace wb
