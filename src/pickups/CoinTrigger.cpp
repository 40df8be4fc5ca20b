#include "pickups/CoinTrigger.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "world/ObjectPool.h"

namespace wb {

void CoinTrigger::Start() {
    if (PlayerController::playerController) target = &PlayerController::playerController->transform();
}

void CoinTrigger::SetPos() {
    // A chest may release a coin it took out of the pool this frame, before the coin's Start.
    if (!target) target = &PlayerController::playerController->transform();
    rb->isKinematic = true;
    _counter = 0;
    nextPos = HomingPath::Waypoint(random(), offset, transform().position(), target->position(), _counter);
    StartRoutine(DisableDelay());
}

void CoinTrigger::Move() {
    if (!isReady) return;
    const Vector3 position = transform().position();
    HomingPath::StepWaypoint(random(), position, target->position(), offset, _counter, nextPos);
    const Vector3 destination = HomingPath::Destination(_counter, nextPos, target->position());
    transform().SetPosition(Vector3::MoveTowards(position, destination, moveSpeed * time().deltaTime));
}

Vector3 CoinTrigger::CubicCurve(const Vector3 start, const Vector3 control1, const Vector3 control2,
                                const Vector3 end, const float t) const {
    return HomingPath::CubicCurve(start, control1, control2, end, t);
}

Vector3 CoinTrigger::RandOffSet() const { return HomingPath::RandOffSet(random()); }

Routine CoinTrigger::DisableDelay() {
    co_await Wait(kFlightTimeout);
    gameObject().SetActive(false);
}

void CoinTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    gameObject().SetActive(false);
    owner = nullptr;
    // Only collected coins go back on the pool's free list; one that timed out stays off it.
    ObjectPool::SharedInstance->coinList.push_back(this);
    PlayerController::playerController->playerStats->SetMoney(coin, true);
}

void CoinTrigger::OnDisable() {
    // Fresh for the next chest: resting, not flying, solid. Deactivation has already stopped DisableDelay.
    rb->isKinematic = true;
    isReady = false;
    col->isTrigger = false;
}

}  // namespace wb
