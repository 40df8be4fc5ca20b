#pragma once

#include <vector>

#include "bosses/BossFighter.h"

namespace wb {

class ParticleEffect;
class SpriteRenderer;

// The boss that slams the ground before it, spin-dashes down a lane it shows first, and fires five heavy
// shots; touching the hero while it spins hurts. It takes its numbers before its first frame.
class Boss2 : public BossFighter {
public:
    static constexpr float kSlamWindUpSeconds = 0.5f;
    static constexpr float kSlamStrikeSeconds = 0.2f;
    static constexpr float kSlamRecoverSeconds = 1.0f;
    static constexpr float kDashWindUpSeconds = 1.5f;
    static constexpr float kDashLength = 15.0f;
    static constexpr float kDashSeconds = 1.0f;
    static constexpr float kDashRecoverSeconds = 3.0f;
    static constexpr float kSpinDamageFactor = 4.0f;
    static constexpr float kSpinPushForce = 2000.0f;
    // Whole turns the model makes during the dash.
    static constexpr float kSpinDegrees = 1080.0f;
    static constexpr int kShots = 5;
    static constexpr float kShotAimSeconds = 0.2f;
    static constexpr float kShotSeconds = 1.0f;
    static constexpr float kShotDamageFactor = 2.0f;
    static constexpr float kShotSpeed = 16.0f;

    bool isSpin = false;
    ParticleEffect* shotParticle = nullptr;
    // Shown while the slam lands.
    std::vector<GameObject*> particles;
    GameObject* dashTrail = nullptr;
    SpriteRenderer* dashArea = nullptr;
    bool dontLookTarget = false;
    // The model turned round during the spin dash; the boss itself keeps its facing.
    Transform* spinModel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

protected:
    Routine Attack0(AttackType type) override;
    Routine Attack1(AttackType type) override;
    Routine Attack2(AttackType type) override;
    bool TurnsToTarget() const override { return !dontLookTarget; }
    void OnTouch(GameObject& other) override;
};

}  // namespace wb
