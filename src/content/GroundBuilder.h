#pragma once

#include "content/Content.h"

namespace wb {

class Scene;

// The endless ground of the game scene: the ground controller with the authored themes and a 3 × 3 block
// of tiles around the start tile (0, 0). The tiles dress themselves from the object pool before the first
// frame, so the pool must be built with the scene before them.
class GroundBuilder {
public:
    static void Build(Scene& scene, const Content& content);
};

}  // namespace wb
