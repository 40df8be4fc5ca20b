/*
 * Turns the current screen into a stick position once per frame. The fresh view goes into memory,
 * an older one comes back out, and the heading is chosen from a copy of that one corrected for the
 * hero's own running since.
 */
#include "bot/Bot.h"

#include "bot/BotPolicy.h"
#include "bot/BotThumb.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace wb {

Vector2 Bot::Steer(Engine& engine) {
    const double now = engine.time().unscaledTime;
    const double gameNow = engine.time().time;
    const float seconds = looked ? static_cast<float>(now - lastLook) : 0.0f;
    const float gameSeconds = looked ? static_cast<float>(gameNow - lastGameTime) : 0.0f;
    lastLook = now;
    lastGameTime = gameNow;
    looked = true;

    BotView& look = memory.Remember(now);
    // With no run to see, the stick is let go at once rather than eased back.
    if (!eyes.Look(engine, look)) {
        thumb = Vector2::zero();
        return thumb;
    }
    // The stick held over the frame just played ran the hero at the speed it had.
    travel = travel + thumb * (look.heroSpeed * gameSeconds);
    look.heroTravel = travel;

    const BotView* const seen = memory.Recall(now);
    Vector2 wanted;
    if (seen != nullptr) {
        anticipated = *seen;
        // Seen at x = 4 with travel 10, and travel now 12, the hero is reckoned to be at x = 6.
        anticipated.hero = seen->hero + (travel - seen->heroTravel);
        anticipated.age = static_cast<float>(memory.RecalledAge(now));
        if (!seen->bosses.empty()) {
            lastBoss = seen->bosses.front();
            lastBossSeen = gameNow;
        } else if (lastBossSeen >= 0.0 && gameNow - lastBossSeen <= skill.bossMemorySeconds) {
            // Added to the copy only, so the remembered view stays as it was seen.
            anticipated.bosses.push_back(lastBoss);
        }
        wanted = ChooseHeading(anticipated, thumb, skill);
    }
    thumb = MoveStick(thumb, wanted, seconds, skill);
    return thumb;
}

}  // namespace wb
