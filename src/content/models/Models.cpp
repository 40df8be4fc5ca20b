#include "content/models/Models.h"

#include <map>
#include <string>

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

std::shared_ptr<const Mesh> Models::GroundTile(const GroundPatches& patches) {
    // Patches of slightly different shade, so that the ground visibly slides under a moving hero even where
    // no decoration is in view. The pattern is fixed (a hash of the patch), the same on every tile.
    std::string name = "GroundTile" + std::to_string(patches.patchesPerSide);
    for (const float shade : patches.shades) name += "_" + std::to_string(shade);
    return Get(
        {name, [patches](MeshBuilder& b) {
             const int count = patches.patchesPerSide;
             const auto shadeCount = static_cast<unsigned>(patches.shades.size());
             const float patch = kGroundTileSize / static_cast<float>(count);
             for (int i = 0; i < count; ++i)
                 for (int j = 0; j < count; ++j) {
                     const unsigned hash =
                         (static_cast<unsigned>(i) * 73856093u) ^ (static_cast<unsigned>(j) * 19349663u);
                     const float shade = patches.shades[(hash >> 3) % shadeCount];
                     const Vector3 centre{(static_cast<float>(i) + 0.5f) * patch - kGroundTileSize * 0.5f,
                                          -kGroundTileThickness * 0.5f,
                                          (static_cast<float>(j) + 0.5f) * patch - kGroundTileSize * 0.5f};
                     b.Box(Placement::At(centre), {patch, kGroundTileThickness, patch},
                           {shade, shade, shade, 1.0f});
                 }
         }});
}

}  // namespace wb
