/*
 * Passes each hit and slam on to the effects that are set, skipping null ones; Awake publishes
 * this instance, and a killing hit can also set off a pop.
 */
#include "feel/FeelManager.h"

#include "feel/DamageNumbers.h"
#include "feel/KillPops.h"
#include "feel/ScreenShake.h"
#include "platform/core/Scene.h"

namespace wb {

void FeelManager::Awake() { scene().Publish(feel, this); }

void FeelManager::TargetHit(const GameObject& target, const Vector3 at, const float damage,
                            const bool killing) {
    if (numbers) numbers->Show(&target, at, damage);
    if (killing && pops) pops->Pop(at);
}

void FeelManager::BossSlam() {
    if (shake) shake->Kick(look.shake.slamAmplitude);
}

}  // namespace wb
