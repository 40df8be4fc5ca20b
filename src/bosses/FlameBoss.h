#pragma once

#include "bosses/BossFighter.h"

namespace wb {

// Boss2's twin that slams, throws fire bombs and sprays fans of fire shots; it never hurts by touch. It
// takes its numbers when created (its statistics scale first), and the hero before its first frame.
class FlameBoss : public BossFighter {
public:
    static constexpr float kSlamWindUpSeconds = 1.0f;
    static constexpr float kSlamStrikeSeconds = 0.1f;
    static constexpr int kBombFlames = 3;
    static constexpr float kBombSpeed = 25.0f;
    static constexpr float kBombFormSeconds = 0.9f;
    static constexpr float kBombHoldSeconds = 1.0f;
    static constexpr int kVolleys = 6;
    static constexpr int kFanBullets = 4;
    static constexpr float kVolleySeconds = 0.25f;
    // A volley's bullet i turns by i × (j × r + kFanStepDegrees), r drawn from 0 to kFanSpreadDraw − 1.
    static constexpr float kFanStepDegrees = 45.0f;
    static constexpr int kFanSpreadDraw = 50;
    static constexpr float kFanHeight = 1.8f;
    static constexpr float kFanSpeed = 10.0f;

    void Awake() override;
    void Start() override;

protected:
    Routine Attack0(AttackType type) override;
    Routine Attack1(AttackType type) override;
    Routine Attack2(AttackType type) override;
};

}  // namespace wb
