#include "content/models/Models.h"

#include <map>

#include "content/models/MeshBuilder.h"

namespace wb {

namespace {
constexpr float kGroundTileSize = 100.0f;
constexpr float kGroundTileThickness = 1.0f;
}  // namespace

std::shared_ptr<const Mesh> Models::Get(const ModelRecipe& recipe) {
    if (recipe.empty()) return nullptr;
    // Meshes live as long as the program: every scene load draws the same few dozen models.
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
    const auto found = cache.find(recipe.name);
    if (found != cache.end()) return found->second;
    MeshBuilder builder;
    recipe.build(builder);
    std::shared_ptr<const Mesh> mesh = builder.Build(recipe.name);
    cache.emplace(recipe.name, mesh);
    return mesh;
}

std::shared_ptr<const Mesh> Models::GroundTile() {
    static const std::shared_ptr<const Mesh> tile =
        Get({"GroundTile", [](MeshBuilder& b) {
                 b.Box(Placement::At({0.0f, -kGroundTileThickness * 0.5f, 0.0f}),
                       {kGroundTileSize, kGroundTileThickness, kGroundTileSize}, Color::white());
             }});
    return tile;
}

}  // namespace wb
