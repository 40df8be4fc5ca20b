#include "skills/RotDefenceObj.h"

#include <algorithm>

#include "platform/math/Quaternion.h"
#include "platform/tween/TweenService.h"
#include "run/GameManager.h"

namespace wb {

namespace {

void Turn(GameObject& ball, const float degrees) {
    ball.transform().SetLocalRotation(Quaternion::Euler(0.0f, degrees, 0.0f));
}

}  // namespace

int RotDefenceObj::BallsInUse() const {
    const int counted = static_cast<int>(bulletCount);
    return std::clamp(counted, 0, std::min(kMaxBalls, static_cast<int>(bullet.size())));
}

void RotDefenceObj::Start() {
    startScale = bullet.front()->transform().localScale();
    for (GameObject* ball : bullet) {
        ball->transform().SetLocalScale(Vector3::zero());
        ball->SetActive(false);
    }
    if (GameManager::gm->isAdScene) SortBalls();
    StartRoutine(TurnAnim());
}

void RotDefenceObj::SortBalls() {
    // A count above the most the ring can use is set back to it, so the skill's later choices cannot
    // make a ball that TurnAnim would never show.
    if (bulletCount > static_cast<float>(kMaxBalls)) bulletCount = static_cast<float>(kMaxBalls);
    const int count = BallsInUse();
    if (count < 2) return;
    // Three sit at 120, 240 and 360 degrees; two and four start from 0.
    const float step = kFullTurn / static_cast<float>(count);
    const float first = count == 3 ? step : 0.0f;
    for (int i = 0; i < count; ++i)
        Turn(*bullet[static_cast<size_t>(i)], first + step * static_cast<float>(i));
}

void RotDefenceObj::ShowBalls(const bool show) const {
    const int count = BallsInUse();
    for (int i = 0; i < count; ++i) {
        GameObject& ball = *bullet[static_cast<size_t>(i)];
        ball.transform().SetLocalScale(show ? startScale : Vector3::zero());
        ball.SetActive(show);
    }
}

Routine RotDefenceObj::TurnAnim() {
    while (true) {
        // 1. The balls in use appear (a count changed while they were shown applies from here).
        ShowBalls(true);
        // 2. Two full turns about the ring's own vertical axis.
        tweens()
            .RotateAroundLocalAxis(transform(), Vector3::up(), kFullTurn, kTurnSeconds)
            .SetLoops(kTurnsPerShowing);
        // 3. While they turn.
        co_await Wait(wait1);
        // 4. They vanish.
        ShowBalls(false);
        // 5. The pause; with none, they are gone for one frame only.
        co_await Wait(moveDelay);
    }
}

}  // namespace wb
