#pragma once

#include "bot/BotEyes.h"
#include "bot/BotMemory.h"
#include "bot/BotSkill.h"
#include "platform/math/Vector2.h"

namespace wb {

class Engine;

// A player for runs without one: each frame it looks at the screen, recalls what it saw a reaction time
// ago, chooses a heading from that alone and moves its thumb toward it at a thumb's pace. The runner sets
// the returned stick with Input::SetAxis before the frame. Same run, same sticks: it reads only the
// engine's clock and the scene.
class Bot {
public:
    explicit Bot(const BotSkill& skill = {}) : skill(skill), memory(skill.reactionSeconds) {}

    // The stick for the coming frame.
    Vector2 Steer(Engine& engine);
    Vector2 stick() const { return thumb; }

private:
    BotSkill skill;
    BotEyes eyes;
    BotMemory memory;
    Vector2 thumb;
    // Real time of the last look, on the engine's clock: the thumb and the eye work in real time.
    double lastLook = 0.0;
    bool looked = false;
};

}  // namespace wb
