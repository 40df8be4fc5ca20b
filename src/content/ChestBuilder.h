#pragma once

#include <vector>

#include "content/Content.h"
#include "content/models/Models.h"
#include "platform/core/Template.h"

namespace wb {

class ChestPlacer;
class Scene;

// The chests of the game scene: the chest template (model, glow, trigger volume, coin slots and force
// point, its wobble, lid and burst) and the placer that puts one ahead of the hero on each stage's tile.
// The coins come from the pool, so the pool must be built with the scene first.
class ChestBuilder {
public:
    static ChestPlacer& Build(Scene& scene, const ChestsContent& chests);
    // One closed chest, active as built.
    static Template MakeChest(const ChestContent& chest);

    // The box under the lid, standing on y = 0, in the chest's own axes (its front faces -x).
    static ModelRecipe Base(const ChestContent& chest);
    // The lid, round its hinge at the top back edge of the box; it lies closed along -x.
    static ModelRecipe Lid(const ChestContent& chest);
    // A point given as seen from the chest's front, in the chest's own axes.
    static Vector3 Local(Vector3 frontView);
};

}  // namespace wb
