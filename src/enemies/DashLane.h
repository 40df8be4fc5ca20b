#pragma once

namespace wb {

class SpriteRenderer;
class TweenService;

// The lane a dash will take, shown on the ground through the wind-up: it blinks between half and full
// alpha, 0.25 s each way, six times (1.5 s, the wind-up of both dashers).
void ShowDashLane(TweenService& tweens, SpriteRenderer& lane);

}  // namespace wb
