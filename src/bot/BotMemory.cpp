#include "bot/BotMemory.h"

#include <utility>

namespace wb {

BotView& BotMemory::Remember(const double time) {
    // A second look in the same instant replaces the first, so a clock that stands still grows nothing.
    if (count > 0 && At(count - 1).time >= time) return At(count - 1).view;
    if (count == ring.size()) {
        // Full: lay the held views out oldest first in a ring twice as large.
        std::vector<Seen> larger(ring.empty() ? 16 : ring.size() * 2);
        for (std::size_t age = 0; age < count; ++age) larger[age] = std::move(At(age));
        ring = std::move(larger);
        oldest = 0;
    }
    Seen& slot = At(count++);
    slot.time = time;
    return slot.view;
}

const BotView* BotMemory::Recall(const double now) {
    const double due = now - delay;
    // Forget what a newer view has made stale for good: times only grow, so it never comes due again.
    while (count >= 2 && At(1).time <= due) {
        oldest = (oldest + 1) % ring.size();
        --count;
    }
    if (count == 0 || At(0).time > due) return nullptr;
    return &At(0).view;
}

}  // namespace wb
