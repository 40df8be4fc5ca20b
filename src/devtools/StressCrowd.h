#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

// The stress scene's crowd: keeps `enemyCount` enemies alive, brought into play on a wide ring around the
// hero from the enemy pools in turn (each made for its share at the start, grown as needed), in place of
// the level's own spawning. It measures what a huge crowd costs to simulate and draw, so by default it
// takes the kinds the level itself spawns: the same crowd, only bigger. The level's quotas and stages go
// on as usual.
class StressCrowd : public Component {
public:
    int enemyCount = 0;
    // The enemy pools to take from, in turn; left empty, those of the level's spawn plan.
    std::vector<int> poolIndices;
    float innerRadius = 14.0f;
    float outerRadius = 60.0f;

    void Start() override;
    void Update() override;

private:
    size_t nextPool = 0;
};

}  // namespace wb
