#pragma once

#include <vector>

#include "content/Content.h"
#include "content/models/Models.h"

namespace wb {

// The models of the companions the skills bring: the pet turret and the defender ring's ball. White where
// the material's "_Color" should show, so a tint colours the whole model.
class CompanionModels {
public:
    // The pet's round body with its eyes, crest and the gun pod under its chin; it looks along +z.
    static ModelRecipe PetBody();
    // One small wing reaching out along +x (right) or -x (left) from its hinge.
    static ModelRecipe PetWing(float side);
    // A ball of the defender ring, round its centre.
    static ModelRecipe DefenderBall(float radius);

    // Every companion model the content makes the game draw, for the checks of every model.
    static std::vector<ModelRecipe> All(const Content& content);
};

}  // namespace wb
