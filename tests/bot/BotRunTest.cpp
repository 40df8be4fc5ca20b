#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "pickups/BuffObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "support/GameSceneFixture.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

namespace wb {
namespace {

using test::GameSceneFixture;

constexpr float kFrame = 1.0f / 60.0f;

// One frame as the headless runner plays it with the bot: the stick, the frame, the tracker, the menu.
void BotFrame(GameSceneFixture& game, Bot& bot, RunTracker& run, Random& picks) {
    game.engine.input().SetAxis(bot.Steer(game.engine));
    game.Frame(kFrame);
    run.AfterFrame();
    PickSkill(SkillPick::Best, picks);
}

struct Played {
    std::string line;
    // FNV-1a over the bits of every stick the bot set.
    uint64_t sticks = 1469598103934665603ull;
};

Played PlayLevelOne(const uint64_t seed) {
    GameSceneFixture game(seed);
    game.StoreLevel(1);
    RunTracker run(game.engine, false);
    game.Load();
    Bot bot;
    Random picks(seed);
    Played played;
    // Ten minutes of game time at most; a level-1 run ends well before.
    for (int frame = 0; frame < 36000 && !run.isOver(); ++frame) {
        BotFrame(game, bot, run, picks);
        for (const float value : {bot.stick().x, bot.stick().y}) {
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            played.sticks = (played.sticks ^ bits) * 1099511628211ull;
        }
    }
    played.line = run.Line().dump();
    return played;
}

TEST(BotRun, ALevelOneRunIsTheSameEveryTime) {
    const Played first = PlayLevelOne(3);
    EXPECT_EQ(first.line.find("\"running\""), std::string::npos) << "the run did not end: " << first.line;
    const Played again = PlayLevelOne(3);
    EXPECT_EQ(again.line, first.line);
    EXPECT_EQ(again.sticks, first.sticks);
}

// Two runs of one seed with the hero hurt early on; in the second a heal is dropped beside it after a
// second. Until a reaction time has passed the bot steers exactly as in the first; then it turns for it.
TEST(BotRun, ReactsToWhatItSawAReactionTimeAgoNotNow) {
    const BotSkill skill;
    constexpr int kDropFrame = 60;
    const auto play = [&](const bool drop, std::vector<Vector2>& sticks, Vector2& heal) {
        GameSceneFixture game(5);
        game.StoreLevel(1);
        RunTracker run(game.engine, false);
        game.Load();
        Bot bot(skill);
        Random picks(5);
        for (int frame = 0; frame < kDropFrame + 40; ++frame) {
            // Early, so that the health bar has shown the loss by the time of the drop.
            if (frame == 1) game.hero().GetDamage(20.0f, "Minion");
            if (drop && frame == kDropFrame) {
                BuffObject* const buff =
                    ObjectPool::SharedInstance->GetPooledBuffObject(PoolEntries::kHeal.index);
                ASSERT_NE(buff, nullptr);
                // Ahead and to the side of the hero, so going for it means a turn whichever way it runs.
                const Vector3 hero = game.hero().transform().position();
                const Vector2 stick =
                    bot.stick().magnitude() > 0.1f ? bot.stick().normalized() : Vector2{0, 1};
                heal = Vector2{hero.x, hero.z} + Vector2{-stick.y, stick.x} * 3.5f;
                buff->transform().SetPosition({heal.x, hero.y, heal.y});
                buff->gameObject().SetActive(true);
            }
            BotFrame(game, bot, run, picks);
            sticks.push_back(bot.stick());
        }
    };
    std::vector<Vector2> plain;
    std::vector<Vector2> dropped;
    Vector2 heal;
    play(false, plain, heal);
    play(true, dropped, heal);
    ASSERT_EQ(plain.size(), dropped.size());

    const int reactionFrames = static_cast<int>(std::floor(skill.reactionSeconds / kFrame + 1e-3f));
    for (int frame = 0; frame < kDropFrame + reactionFrames - 1; ++frame)
        ASSERT_EQ(plain[frame], dropped[frame]) << "frame " << frame << ": it reacted before it could have";
    int changed = -1;
    for (int frame = kDropFrame; frame < static_cast<int>(plain.size()) && changed < 0; ++frame)
        if (!(plain[frame] == dropped[frame])) changed = frame;
    ASSERT_GE(changed, 0) << "it never reacted to the heal";
    EXPECT_LE(changed, kDropFrame + reactionFrames + 2);
}

}  // namespace
}  // namespace wb
