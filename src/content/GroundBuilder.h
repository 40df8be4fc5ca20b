#pragma once

#include "content/Content.h"

namespace wb {

class Scene;

// The endless ground of the game scene: the ground controller with the authored themes and a 3 × 3 block
// of tiles around the start tile (0, 0). The tiles dress themselves from the object pool before the first
// frame, so the pool must be built with the scene before them.
class GroundBuilder {
public:
    // The tiles' triggers are on this layer, which meets only the hero's, the default layer: a tile listens
    // for the hero alone, and the crowd standing on a tile made a contact per enemy and shot every step.
    static constexpr int kTileLayer = 11;
    static constexpr int kHeroLayer = 0;

    static void Build(Scene& scene, const Content& content);
};

}  // namespace wb
