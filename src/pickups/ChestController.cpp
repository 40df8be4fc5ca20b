#include "pickups/ChestController.h"

#include <algorithm>
#include <cstddef>

#include "pickups/CoinTrigger.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

constexpr const char* kPlayerTag = "Player";

}  // namespace

void ChestController::Awake() {
    // Room for a full opening now, so that opening in play never allocates.
    golds.reserve(static_cast<size_t>(coinParent->transform().childCount()));
}

void ChestController::OnEnable() {
    // 1. Closed and level, facing the camera; what an earlier use left swinging stops first.
    tweens().Kill(gameObject());
    tweens().Kill(*chestLid);
    chestLid->transform().SetLocalRotation(Quaternion::identity());
    transform().SetEulerAngles(kFacing);

    // 2. Coins still out from the last opening go, unpaid and not back to the pool's free list.
    for (CoinTrigger* coin : golds)
        if (coin->owner == this) coin->gameObject().SetActive(false);
    golds.clear();

    // 3. Glowing, closed, driving nothing.
    glowParticle->SetActive(true);
    isOpened = false;
    isMove = false;

    // 4. Wobbling until the hero's touch.
    StartRoutine(IdleAnim());
}

void ChestController::Tilt(const float angle, const float seconds) {
    tweens().LocalRotate(transform(), {angle, kFacing.y, kFacing.z}, seconds);
}

Routine ChestController::IdleAnim() {
    while (!isOpened) {
        Tilt(motion.wobbleAngle, motion.wobbleSeconds);
        co_await Wait(motion.wobbleSeconds);
        if (isOpened) co_return;
        Tilt(-motion.wobbleAngle, 2.0f * motion.wobbleSeconds);
        co_await Wait(2.0f * motion.wobbleSeconds);
        if (isOpened) co_return;
        Tilt(0.0f, motion.wobbleSeconds);
        co_await Wait(motion.wobbleSeconds);
    }
}

void ChestController::OnTriggerEnter(Collider& other) {
    if (isOpened || !other.gameObject().CompareTag(kPlayerTag)) return;

    // 1. Opened, and level again: the wobble's swing under way is stopped, or it would tilt the open chest.
    isOpened = true;
    tweens().Kill(gameObject());
    transform().SetEulerAngles(kFacing);
    // 2. Coins into the slots, and the lid goes up.
    GetChestObjects();
    StartRoutine(OpenChestAnim());
}

void ChestController::OpenChest() { StartRoutine(OpenChestAnim()); }

void ChestController::GetChestObjects() {
    if (chestType != Type::COIN) return;
    for (Transform* slot : coinParent->transform().Children()) {
        CoinTrigger* coin = ObjectPool::SharedInstance->GetCoin();
        // A spent pool that may not grow leaves this slot empty.
        if (!coin) continue;
        coin->owner = this;
        coin->transform().SetPosition(slot->position());
        coin->transform().SetRotation(Quaternion::identity());
        coin->gameObject().SetActive(true);
        golds.push_back(coin);
    }
}

Routine ChestController::OpenChestAnim() {
    // 1. The lid swings open about its hinge.
    tweens().Kill(*chestLid);
    tweens()
        .LocalRotate(chestLid->transform(), {0.0f, 0.0f, motion.lidOpenAngle}, motion.lidSeconds)
        .SetEase(Ease::InOutQuart);
    // 2. The burst, as the lid clears the coins.
    co_await Wait(kBurstDelay);
    StartRoutine(MoveObjects());
}

Routine ChestController::MoveObjects() {
    // 1. Every coin is thrown under physics: away from the force point along the ground, and up.
    DropCoinsNotOwned();
    const Vector3 centre = forcePos->transform().position();
    for (CoinTrigger* coin : golds) {
        Vector3 direction = (coin->transform().position() - centre).normalized();
        direction.y = 0.0f;
        coin->rb->isKinematic = false;
        const float side = random().Range(motion.minSideForce, motion.maxSideForce);
        const float up = random().Range(motion.minUpForce, motion.maxUpForce);
        coin->rb->AddForce({direction.x * side, up, direction.z * side});
    }
    co_await Wait(kBurstSeconds);

    // 2. The glow goes out and each coin still here starts its flight to the hero.
    glowParticle->SetActive(false);
    DropCoinsNotOwned();
    for (CoinTrigger* coin : golds) {
        if (!coin->gameObject().activeSelf()) continue;
        coin->SetPos();
        coin->isReady = true;
        coin->col->isTrigger = true;
    }
    // 3. From now on the chest drives them, frame by frame.
    isMove = true;
}

void ChestController::Update() {
    if (!isMove) return;
    DropCoinsNotOwned();
    counter = 0;
    for (CoinTrigger* coin : golds) {
        if (coin->gameObject().activeSelf())
            coin->Move();
        else
            ++counter;
    }
    // All collected or timed out: the chest is done and stays open.
    if (counter == static_cast<int>(golds.size())) {
        golds.clear();
        isMove = false;
    }
}

void ChestController::DropCoinsNotOwned() {
    golds.erase(std::remove_if(golds.begin(), golds.end(),
                               [this](const CoinTrigger* coin) { return coin->owner != this; }),
                golds.end());
}

}  // namespace wb
