/*
 * Resets a view to nothing seen, so one object can be refilled; health goes back to full, 1, not
 * to zero.
 */
#include "bot/BotView.h"

namespace wb {

void BotView::Clear() {
    hero = Vector2::zero();
    heroTravel = Vector2::zero();
    age = 0.0f;
    heroRadius = 0.0f;
    sightSide = 0.0f;
    sightUp = 0.0f;
    sightDown = 0.0f;
    heroSpeed = 0.0f;
    heroHealth = 1.0f;
    enemies.clear();
    bosses.clear();
    lanes.clear();
    shots.clear();
    bombs.clear();
    patches.clear();
    heals.clear();
    chests.clear();
}

}  // namespace wb
