#include "bot/Bot.h"

#include "bot/BotPolicy.h"
#include "bot/BotThumb.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace wb {

Vector2 Bot::Steer(Engine& engine) {
    const double now = engine.time().unscaledTime;
    const float seconds = looked ? static_cast<float>(now - lastLook) : 0.0f;
    lastLook = now;
    looked = true;

    if (!eyes.Look(engine, memory.Remember(now))) {
        thumb = Vector2::zero();
        return thumb;
    }
    const BotView* const seen = memory.Recall(now);
    const Vector2 wanted = seen != nullptr ? ChooseHeading(*seen, thumb, skill) : Vector2::zero();
    thumb = MoveStick(thumb, wanted, seconds, skill);
    return thumb;
}

}  // namespace wb
