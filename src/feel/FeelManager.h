#pragma once

#include "feel/FeelLook.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class DamageNumbers;
class GameObject;
class KillPops;
class ScreenShake;

// The effects that only show and sound: damage numbers, kill pops, the shake of the drawn view, the hero's
// low-health warning. Nothing here changes what the run computes, and the run never needs it: a hit calls
// it through the published instance only when one is there. Everything a hit needs is ready from Awake,
// since a physics step can reach it before its Start.
class FeelManager : public Component {
public:
    static inline FeelManager* feel = nullptr;

    FeelLook look;
    DamageNumbers* numbers = nullptr;
    KillPops* pops = nullptr;
    ScreenShake* shake = nullptr;

    // A hit of `damage` on `target` (an enemy or a boss), standing at `at`; `killing` when it is the last.
    void TargetHit(const GameObject& target, Vector3 at, float damage, bool killing);
    // A boss's slam came down.
    void BossSlam();

    void Awake() override;
};

}  // namespace wb
