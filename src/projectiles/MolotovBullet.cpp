/*
 * Moves a released bomb in a straight line to its target, then bursts it into up to three burning
 * patches. OnEnable clears both flags, so whoever throws it must set isReady after activating it,
 * or Update never moves it. Explode ends by deactivating the bomb.
 */
#include "projectiles/MolotovBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "projectiles/Molotov.h"
#include "projectiles/PooledEffect.h"
#include "world/PoolEntries.h"

namespace wb {

void MolotovBullet::OnEnable() {
    // A fresh bomb waits in its thrower's hand until released.
    isExplode = false;
    isReady = false;
}

void MolotovBullet::Update() {
    if (isExplode || !isReady) return;
    const Vector3 position = transform().position();
    if (Vector3::Distance(position, targetPos) <= kArrivalDistance) {
        Explode();
        return;
    }
    // MoveTowards doesn't overshoot, so even a fast bomb lands on the spot and bursts in the
    // following Update.
    transform().SetPosition(Vector3::MoveTowards(position, targetPos, moveSpeed * time().deltaTime));
}

void MolotovBullet::Explode() {
    isExplode = true;
    const Vector3 position = transform().position();
    ShowPooledEffect(PoolEntries::kBombBurst.index, kBurstEffectSeconds,
                     position + Vector3(0.0f, kBurstHeight, 0.0f));

    // The row lies at a fixed world height, whatever height the bomb burst at.
    const Vector3 centre{position.x, kFlameHeight, position.z};
    const Vector3 step = transform().right() * kFlameSpacing;
    const auto layPatch = [this](const Vector3 at) {
        if (GameObject* const patch =
                ShowPooledEffect(PoolEntries::kBurningPatch.index, kFlameEffectSeconds, at))
            if (Molotov* const fire = patch->GetComponent<Molotov>()) fire->thrower = thrower;
    };
    // A count of 2 lays the centre and one side, 3 lays both sides, and anything above 3 still
    // lays three.
    if (flameCount >= 1) layPatch(centre);
    if (flameCount >= 2) layPatch(centre + step);
    if (flameCount >= 3) layPatch(centre - step);

    gameObject().SetActive(false);
}

}  // namespace wb
