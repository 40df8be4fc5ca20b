#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace wb {

// Picks the level's boss from the authored table and creates it at its own origin. It comes into play
// with the final group, so the choice and the boss are made only when the boss fight begins.
class GetFinalBoss : public Component {
public:
    struct BossData {
        int level = 1;
        Template boss;
    };

    static inline GetFinalBoss* getFinalBoss = nullptr;

    BossData levelBoss;
    std::vector<BossData> bosses;
    // The splitting ball boss's shared health: pieces still to kill, plus one, and its starting value.
    float ballHpCount = 0.0f;
    float ballMaxHpCount = 0.0f;
    // The boss made for this run; null before the fight, or when the table has none.
    GameObject* boss = nullptr;

    // The table position for stored level `level`: the entry with the greatest level not above it (the
    // first entry below the first level), and past the last entry the bosses again in table order.
    static std::size_t ChooseBoss(const std::vector<BossData>& bosses, int level);

    void Awake() override;
    void Start() override;
};

}  // namespace wb
