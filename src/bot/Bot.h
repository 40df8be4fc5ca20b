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
    // What it saw, brought up to now as far as the bot can tell: where its thumb has taken the hero since.
    BotView anticipated;
    // Its reckoning of how far its thumb has run the hero, in game time (the hero stands while the game
    // is paused).
    Vector2 travel;
    // The engine's clocks at the last look: real time for the eye and the thumb, game time for the hero.
    double lastLook = 0.0;
    double lastGameTime = 0.0;
    bool looked = false;
    // A boss that walked off the screen is still there: where it was last seen, and when (game time).
    BotView::Body lastBoss;
    double lastBossSeen = -1.0;
};

}  // namespace wb
