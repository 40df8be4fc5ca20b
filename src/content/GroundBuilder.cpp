#include "content/GroundBuilder.h"

#include <memory>
#include <string>

#include "content/TemplateParts.h"
#include "content/models/Models.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "world/GridController.h"
#include "world/GroundController.h"

namespace wb {

namespace {

// Start coordinates of the block: −1 to 1 along each axis, the start tile in the middle.
constexpr int kBlockReach = 1;
// The tiles' trigger volumes reach from below the hero's dive into its portal (4 under the ground) to
// above its teleport rise (6 over it).
constexpr float kTriggerBottom = -10.0f;
constexpr float kTriggerTop = 20.0f;
// Room left between neighbouring trigger volumes besides the hero's own width. The hero must be inside
// one tile's volume only: straddling two, a step back onto the tile it came from would raise no new
// Enter and the block would stay centred on the tile it had left.
constexpr float kTriggerClearance = 0.5f;

GroundController::LevelData MakeTheme(const GroundTheme& theme) {
    GroundController::LevelData data;
    data.groundMat = TemplateParts::MakeMaterial("Ground" + theme.name, theme.groundColor);
    data.objIndexes = theme.objIndexes;
    data.groundIndexes = theme.groundIndexes;
    return data;
}

GridController& MakeTile(Scene& scene, Transform& parent, const int x, const int z, const float inset,
                         const GroundPatches& patches) {
    GameObject& object = scene.CreateGameObject("Grid", &parent);
    object.layer = GroundBuilder::kTileLayer;
    object.transform().SetPosition({static_cast<float>(x) * GridController::kTileSize, 0.0f,
                                    static_cast<float>(z) * GridController::kTileSize});
    GridController& tile = object.AddComponent<GridController>();
    tile.posX = x;
    tile.posZ = z;

    // A static trigger: the hero's own body is what makes the pair report.
    BoxCollider& volume = object.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    const float side = GridController::kTileSize - 2.0f * inset;
    volume.size = {side, kTriggerTop - kTriggerBottom, side};
    volume.center = {0.0f, (kTriggerTop + kTriggerBottom) / 2.0f, 0.0f};

    // The tile takes its theme's material when it starts.
    Renderer& look = TemplateParts::Child(scene, object, "GroundLook").AddComponent<Renderer>();
    look.mesh = Models::GroundTile(patches);
    tile.groundRenderer = &look;
    return tile;
}

}  // namespace

void GroundBuilder::Build(Scene& scene, const Content& content) {
    Scene::ConstructionScope scope(scene);
    scene.physics().SetLayerCollisionOnlyWith(kTileLayer, kHeroLayer);
    GameObject& root = scene.CreateGameObject("Ground");
    GroundController& ground = root.AddComponent<GroundController>();
    for (const GroundTheme& theme : content.groundThemes) ground.levelDataList.push_back(MakeTheme(theme));

    const float inset = content.hero.colliderRadius + kTriggerClearance;
    for (int z = -kBlockReach; z <= kBlockReach; ++z)
        for (int x = -kBlockReach; x <= kBlockReach; ++x)
            ground.grids.push_back(&MakeTile(scene, root.transform(), x, z, inset, content.groundPatches));
}

}  // namespace wb
