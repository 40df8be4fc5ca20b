#pragma once

#include <vector>

#include "run/GetFinalBoss.h"

namespace wb {

class FinalManager;
class LevelManager;
class RunHud;
class Scene;

// The boss fight's pieces: the final manager, told the bars of the run's interface, and its final group,
// switched off until the fight, holding the boss chooser (the boss rises at its origin) and the trigger
// that clears rocks out of the arena. After the interface.
class FinalBuilder {
public:
    // Rocks are on this layer, and meet nothing but the arena's clearing trigger on its own layer.
    static constexpr int kArenaClearingLayer = 10;

    static FinalManager& Build(Scene& scene, LevelManager& levels, const RunHud& hud,
                               std::vector<GetFinalBoss::BossData> bosses);
};

}  // namespace wb
