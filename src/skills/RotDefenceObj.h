#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// The defender ring: up to four balls that circle the hero in bursts. The balls appear, the ring makes
// two full turns, the balls vanish, and after a pause the cycle repeats. Each element of `bullet` is a
// pivot at the ring's centre whose turn about the vertical places its ball on the circle. The game
// manager exists before its first frame.
class RotDefenceObj : public Component {
public:
    // The ring holds this many balls and uses at most this many.
    static constexpr int kMaxBalls = 4;
    // One turn of the ring, played twice per showing.
    static constexpr float kTurnSeconds = 2.0f;
    static constexpr int kTurnsPerShowing = 2;
    static constexpr float kFullTurn = 360.0f;

    float damage = 0.0f;
    // How long the balls are shown: the two turns.
    float wait1 = kTurnSeconds * kTurnsPerShowing;
    float moveDelay = 4.0f;
    std::vector<GameObject*> bullet;
    Vector3 startScale;
    // A whole number held as a float, as the skill counts it; above kMaxBalls counts as kMaxBalls.
    float bulletCount = 1.0f;

    // Spreads the balls in use evenly round the ring; one ball keeps its authored place.
    void SortBalls();
    // How many balls are in use: bulletCount clamped to 0..kMaxBalls (and to the balls the ring has).
    int BallsInUse() const;

    void Start() override;

private:
    Routine TurnAnim();
    void ShowBalls(bool show) const;
};

}  // namespace wb
