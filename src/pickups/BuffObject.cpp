#include "pickups/BuffObject.h"

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"

namespace wb {

void BuffObject::Start() {
    if (PlayerController::playerController) target = &PlayerController::playerController->transform();
}

void BuffObject::MovePlayer() {
    if (isTrigger) return;
    StartFlight();
}

void BuffObject::MoveUI() {
    if (buffType != Type::MONEY) return;
    StartFlight();
}

void BuffObject::CloseObj() { StartRoutine(CloseWithDelay()); }

Routine BuffObject::CloseWithDelay() {
    co_await Wait(kLyingTimeout);
    if (!isTrigger) gameObject().SetActive(false);
}

void BuffObject::StartFlight() {
    // The drop and the pickup volume can both get here before Start: a kill in one fixed step makes the
    // buff, and the hero may touch it in the next step of the same frame.
    if (!target) target = &PlayerController::playerController->transform();
    if (rb) rb->isKinematic = true;
    _counter = 0;
    nextPos = HomingPath::Waypoint(random(), offset, transform().position(), target->position(), _counter);
    isTrigger = true;
}

void BuffObject::Update() {
    if (!isTrigger) return;
    const Vector3 position = transform().position();
    const float step = moveSpeed * time().deltaTime;
    HomingPath::StepWaypoint(random(), position, target->position(), offset, _counter, nextPos);
    if (!HomingPath::IsHoming(_counter)) {
        transform().SetPosition(Vector3::MoveTowards(position, nextPos, step));
        return;
    }
    const Vector3 hero = target->position();
    transform().SetPosition(Vector3::MoveTowards(position, hero, step));
    if (Vector3::Distance(transform().position(), hero) >= kPayOutDistance) return;
    PayOut();
    gameObject().SetActive(false);
}

void BuffObject::PayOut() const {
    PlayerStats& stats = *PlayerController::playerController->playerStats;
    switch (buffType) {
        // Silent, unlike a coin: one arrives after every kill.
        case Type::MONEY: stats.SetMoney(static_cast<int>(buffCount), false); break;
        case Type::HEAL: stats.SetHeal(buffCount); break;
    }
}

void BuffObject::OnDisable() {
    isTrigger = false;
    transform().SetLocalScale(Vector3::one());
    if (rb) rb->isKinematic = false;
}

}  // namespace wb
