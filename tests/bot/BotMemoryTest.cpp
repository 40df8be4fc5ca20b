#include <gtest/gtest.h>

#include "bot/BotMemory.h"

namespace wb {
namespace {

// Each view keeps a number in its hero's x, so a recall says which one it is.
void See(BotMemory& memory, const double time, const int number) {
    memory.Remember(time).hero = {static_cast<float>(number), 0.0f};
}

TEST(BotMemory, RecallsTheNewestViewAReactionTimeOld) {
    struct Case {
        double frame;
        double delay;
    };
    for (const Case c :
         {Case{1.0 / 60.0, 0.25}, Case{1.0 / 144.0, 0.25}, Case{0.05, 0.25}, Case{1.0 / 60.0, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "frames of " << c.frame << " s, delay " << c.delay);
        BotMemory memory(c.delay);
        for (int n = 0; n < 2000; ++n) {
            const double now = n * c.frame;
            See(memory, now, n);
            const BotView* recalled = memory.Recall(now);
            if (now < c.delay - 1e-9) {
                EXPECT_EQ(recalled, nullptr) << "nothing is a reaction time old at " << now;
                continue;
            }
            ASSERT_NE(recalled, nullptr) << now;
            const double seen = static_cast<int>(recalled->hero.x) * c.frame;
            // Old enough, and no view old enough is newer.
            EXPECT_LE(seen, now - c.delay + 1e-6);
            EXPECT_GT(seen + c.frame, now - c.delay - 1e-6);
        }
        // It holds only what is still to come due.
        EXPECT_LE(memory.held(), static_cast<std::size_t>(c.delay / c.frame) + 2);
    }
}

TEST(BotMemory, ALookInTheSameInstantReplacesTheLast) {
    // The clock stands still (a paused game): looking on grows nothing.
    BotMemory memory(0.25);
    See(memory, 0.0, -1);
    for (int n = 0; n < 100; ++n) memory.Remember(1.0).hero = {static_cast<float>(n), 0.0f};
    EXPECT_EQ(memory.held(), 2u);
    See(memory, 1.25, -1);
    ASSERT_NE(memory.Recall(1.25), nullptr);
    EXPECT_EQ(memory.Recall(1.25)->hero.x, 99.0f);
}

}  // namespace
}  // namespace wb
