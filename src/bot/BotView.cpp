#include "bot/BotView.h"

namespace wb {

void BotView::Clear() {
    hero = Vector2::zero();
    heroRadius = 0.0f;
    heroSpeed = 0.0f;
    heroHealth = 1.0f;
    enemies.clear();
    lanes.clear();
    shots.clear();
    bombs.clear();
    patches.clear();
    heals.clear();
    chests.clear();
}

}  // namespace wb
