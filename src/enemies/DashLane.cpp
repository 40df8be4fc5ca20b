/*
 * Activates a lane's object and restarts its looping alpha fade.
 */
#include "enemies/DashLane.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenService.h"

namespace wb {

namespace {

constexpr float kLaneDimAlpha = 0.5f;
constexpr float kLaneBrightAlpha = 1.0f;
constexpr float kLaneBlinkSeconds = 0.25f;
// An even count ends the yoyo back at the dim alpha.
constexpr int kLaneBlinkLoops = 6;

}  // namespace

void ShowDashLane(TweenService& tweens, SpriteRenderer& lane) {
    lane.gameObject().SetActive(true);
    // A fade left from an earlier dash would compete for the same alpha.
    tweens.Kill(lane.gameObject());
    tweens.Fade(lane, kLaneBrightAlpha, kLaneBlinkSeconds)
        .From(kLaneDimAlpha)
        .SetLoops(kLaneBlinkLoops, LoopType::Yoyo);
}

}  // namespace wb
