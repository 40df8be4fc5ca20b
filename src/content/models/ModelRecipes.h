#pragma once

#include <vector>

#include "content/Content.h"
#include "content/models/Models.h"
#include "pickups/BuffObject.h"
#include "platform/math/Color.h"

namespace wb {

// The recipes of every model but the enemies' (EnemyModels). Actors are white where their material's
// "_Color" should show and shaded or dark elsewhere, so that a tint or a flash colours the whole model;
// ground dressing, never tinted, carries its authored colours in its vertices.
class ModelRecipes {
public:
    // Sides of mirrored parts.
    static constexpr float kRight = 1.0f;
    static constexpr float kLeft = -1.0f;

    // The hero's body with its head, feet and face, round the body's pivot; the hero looks along +z.
    static ModelRecipe HeroBody();
    // The small back piece the wings hinge on, at the wing pivot.
    static ModelRecipe HeroWingRoot();
    // One wing, reaching out along +x (right) or -x (left) from its hinge.
    static ModelRecipe HeroWing(float side);

    // The flying look of a bullet, round its centre, sized by its radius.
    static ModelRecipe Bullet(const BulletPoolEntry& entry);
    static ModelRecipe FireBomb();
    // The scorched ground under a burning patch: a disc of the patch's radius just above the ground.
    static ModelRecipe BurningPatch(float radius);
    // An upright coin of the given radius, round its centre.
    static ModelRecipe Coin(float radius);
    // Money and heal pickups, round their centre.
    static ModelRecipe Pickup(BuffObject::Type type);
    // Decorations, rocks and ground pieces, chosen by the words in their pool name (grass, flower, bush,
    // mushroom, stump, pumpkin, crystal, snowdrift, boulder, ...), in a unit box standing on y = 0 that
    // the pool entry's size scales, in the entry's colour.
    static ModelRecipe Dressing(const GeneralPoolEntry& entry);

    // Every recipe the content makes the game draw, enemies included: for the checks of every model.
    static std::vector<ModelRecipe> All(const Content& content);
};

}  // namespace wb
