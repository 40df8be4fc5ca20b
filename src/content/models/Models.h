#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace wb {

class MeshBuilder;

// The ground tile's pattern of shades: authored (content/ground.json).
struct GroundPatches {
    int patchesPerSide = 8;
    std::vector<float> shades{1.0f};
};

// How one model is built, under a name that says everything it depends on: the same name always builds
// the same mesh, so the name is the key of the shared cache.
struct ModelRecipe {
    std::string name;
    std::function<void(MeshBuilder&)> build;

    bool empty() const { return !build; }
};

// The game's models, built once from simple shapes and shared by every renderer that draws them.
class Models {
public:
    // The mesh of a recipe, built on first use and shared from then on; null for an empty recipe.
    static std::shared_ptr<const Mesh> Get(const ModelRecipe& recipe);

    // A flat 100 × 100 slab whose top is the ground plane (y = 0), light so that the theme's "_Color"
    // tints it; one ground tile of the endless ground. Its patches (`patchesPerSide` squared) take their
    // shade from `shades` in a fixed pattern, so the ground visibly slides under a moving hero.
    static std::shared_ptr<const Mesh> GroundTile(const GroundPatches& patches);
};

}  // namespace wb
