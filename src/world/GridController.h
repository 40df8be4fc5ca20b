#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace wb {

class Renderer;

// One square tile of the endless ground. It stands at its grid coordinates and carries decorations and
// rocks from the object pool, dressed anew each time it moves; the hero entering its trigger volume tells
// the ground controller.
class GridController : public Component {
public:
    // Side of a tile in world units: a tile stands at (posX, posZ) × this.
    static constexpr float kTileSize = 100.0f;
    // The most a tile carries at once: decorations, ground patches and rocks.
    static constexpr int kMaxDecorations = 19;
    static constexpr int kGroundPatchesPerTile = 2;
    static constexpr int kMaxRocks = 3;

    int posX = 0;
    int posZ = 0;
    std::vector<int> envObjIndex;
    std::vector<int> groundRockIndex;
    // Everything this tile placed: decorations, the ground patches and rocks.
    std::vector<GameObject*> envObj;
    std::vector<GameObject*> groundRockList;
    Renderer* groundRenderer = nullptr;

    // Moves the tile to its grid coordinates, gives back what it carried and dresses it anew.
    void SetPos();
    // True when no placed rock, on any tile, is near `pos` (x and z of the ground plane).
    bool CheckDistance(Vector2 pos) const;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Makes, before play, every copy and list room that the tiles of this ground can need at once, so
    // that re-dressing a tile in play never allocates.
    void ReserveWhatTheTilesCanNeed();
    void PlaceDecorations(Vector3 tile);
    void PlaceRocks(Vector3 tile);
    // A point of the tile drawn at random, x first: (x, z) of the ground plane.
    Vector2 RandomPoint(Vector3 tile) const;
    // Activates `object` at `position` and lists it as this tile's.
    void Put(GameObject& object, Vector3 position);
};

}  // namespace wb
