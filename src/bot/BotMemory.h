#pragma once

#include <cstddef>
#include <vector>

#include "bot/BotView.h"

namespace wb {

// What the bot has seen, by game time, so that it acts on the view of `delay` seconds ago. It keeps only
// the views still to come due and the one due now, and reuses their room, so a long run does not grow it.
class BotMemory {
public:
    explicit BotMemory(double delay) : delay(delay) {}

    // The view to fill with what is seen at `time`; a time not later than the last one reuses its view.
    BotView& Remember(double time);
    // The newest view seen at least `delay` before `now`; null while nothing is that old yet.
    const BotView* Recall(double now);
    // How long before `now` the view the last Recall gave was seen.
    double RecalledAge(double now) const { return count > 0 ? now - ring[oldest].time : 0.0; }
    // Views held: the one due and those still to come.
    std::size_t held() const { return count; }

private:
    struct Seen {
        double time = 0.0;
        BotView view;
    };
    Seen& At(std::size_t age) { return ring[(oldest + age) % ring.size()]; }

    double delay = 0.0;
    std::vector<Seen> ring;
    std::size_t oldest = 0;
    std::size_t count = 0;
};

}  // namespace wb
