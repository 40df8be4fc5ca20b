#include "world/GridController.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "world/GroundController.h"
#include "world/ObjectPool.h"

namespace wb {

namespace {

constexpr float kHalfTile = GridController::kTileSize / 2.0f;
// Decorations per tile: a fresh bound from 10 to kMaxDecorations at every test of the loop.
constexpr int kMinDecorations = 10;
// The ground patches (kGroundPatchesPerTile to a tile) are lifted a little so they lie over the ground.
constexpr float kGroundPatchLift = 0.1f;
// Rocks per tile: a fresh bound from 1 to kMaxRocks at every test of the loop.
constexpr int kMinRocks = 1;
// No rock is placed this close to another (flat distance); a crowded spot gets four more tries.
constexpr float kRockSpacing = 26.0f;
constexpr int kRockRetries = 4;
// The hero starts on clear ground: the start tile drops what lies this close to it.
constexpr float kStartClearRadius = 7.0f;

constexpr const char* kPlayerTag = "Player";

float FlatDistance(const Vector3 a, const Vector2 b) { return (Vector2(a.x, a.z) - b).magnitude(); }

}  // namespace

void GridController::Start() {
    const GroundController::LevelData& theme = GroundController::groundController->levelData;
    envObjIndex = theme.objIndexes;
    groundRockIndex = theme.groundIndexes;
    groundRenderer->SetSharedMaterial(theme.groundMat);

    gameObject().name = "Grid " + std::to_string(posX) + "-" + std::to_string(posZ);
    ReserveWhatTheTilesCanNeed();
    SetPos();

    if (posX != 0 || posZ != 0) return;
    const Vector3 hero = PlayerController::playerController->transform().position();
    // Switched off, they are free in their pools again, though still listed here.
    for (GameObject* object : envObj)
        if (FlatDistance(object->transform().position(), Vector2(hero.x, hero.z)) < kStartClearRadius)
            object->SetActive(false);
}

void GridController::SetPos() {
    const Vector3 now = transform().position();
    const Vector3 tile{static_cast<float>(posX) * kTileSize, now.y, static_cast<float>(posZ) * kTileSize};
    transform().SetPosition(tile);

    if (!envObj.empty()) {
        for (GameObject* object : envObj) object->SetActive(false);
        std::vector<GameObject*>& placed = GroundController::groundController->groundRocks;
        for (GameObject* rock : groundRockList) {
            const auto found = std::find(placed.begin(), placed.end(), rock);
            if (found != placed.end()) placed.erase(found);
        }
        envObj.clear();
        groundRockList.clear();
    }

    const GameManager& gm = *GameManager::gm;
    if (gm.isBossFight || gm.isGameFinish) return;

    PlaceDecorations(tile);
    PlaceRocks(tile);
}

void GridController::ReserveWhatTheTilesCanNeed() {
    ObjectPool& pool = *ObjectPool::SharedInstance;
    std::vector<GameObject*>& placed = GroundController::groundController->groundRocks;
    const std::size_t tiles = GroundController::groundController->grids.size();
    // Every decoration of every tile may draw the same kind, every rock too: the worst case is small.
    for (const int index : envObjIndex)
        pool.lists[static_cast<size_t>(index)].Reserve(tiles * kMaxDecorations);
    pool.lists[static_cast<size_t>(PoolEntries::kGroundPatch.index)].Reserve(tiles * kGroundPatchesPerTile);
    for (const int index : groundRockIndex) pool.lists[static_cast<size_t>(index)].Reserve(tiles * kMaxRocks);
    placed.reserve(tiles * kMaxRocks);
    envObj.reserve(kMaxDecorations + kGroundPatchesPerTile + kMaxRocks);
    groundRockList.reserve(kMaxRocks);
}

void GridController::PlaceDecorations(const Vector3 tile) {
    ObjectPool& pool = *ObjectPool::SharedInstance;
    const int kinds = static_cast<int>(envObjIndex.size());
    // The bound is drawn again at every test, so the count has a distribution of its own.
    for (int placed = 0; placed < random().Range(kMinDecorations, kMaxDecorations + 1); ++placed) {
        GameObject* decoration =
            pool.GetPooledObject(envObjIndex[static_cast<size_t>(random().Range(0, kinds))]);
        const Vector2 at = RandomPoint(tile);
        // A pool that may not grow has run dry: this one is skipped.
        if (decoration) Put(*decoration, {at.x, tile.y, at.y});
    }
    for (int n = 0; n < kGroundPatchesPerTile; ++n) {
        GameObject* patch = pool.GetPooledObject(PoolEntries::kGroundPatch.index);
        const Vector2 at = RandomPoint(tile);
        if (patch) Put(*patch, {at.x, tile.y + kGroundPatchLift, at.y});
    }
}

void GridController::PlaceRocks(const Vector3 tile) {
    ObjectPool& pool = *ObjectPool::SharedInstance;
    std::vector<GameObject*>& placed = GroundController::groundController->groundRocks;
    const int kinds = static_cast<int>(groundRockIndex.size());
    for (int count = 0; count < random().Range(kMinRocks, kMaxRocks + 1); ++count) {
        GameObject* rock =
            pool.GetPooledObject(groundRockIndex[static_cast<size_t>(random().Range(0, kinds))]);
        Vector2 at = RandomPoint(tile);
        if (!placed.empty() && !CheckDistance(at)) {
            bool clear = false;
            for (int retry = 0; retry < kRockRetries && !clear; ++retry) {
                at = RandomPoint(tile);
                clear = CheckDistance(at);
            }
            if (!clear) {
                // The tile is crowded: dressing stops here. A free copy is still inactive where the pool
                // parked it; a copy the pool grew for us came active and would stand unlisted, never to
                // be given back, so it goes back now.
                if (rock) rock->SetActive(false);
                return;
            }
        }
        if (!rock) continue;
        Put(*rock, {at.x, tile.y, at.y});
        placed.push_back(rock);
        groundRockList.push_back(rock);
    }
}

bool GridController::CheckDistance(const Vector2 pos) const {
    for (const GameObject* rock : GroundController::groundController->groundRocks)
        if (FlatDistance(rock->transform().position(), pos) < kRockSpacing) return false;
    return true;
}

Vector2 GridController::RandomPoint(const Vector3 tile) const {
    const float x = tile.x + random().Range(-kHalfTile, kHalfTile);
    const float z = tile.z + random().Range(-kHalfTile, kHalfTile);
    return {x, z};
}

void GridController::Put(GameObject& object, const Vector3 position) {
    object.transform().SetPosition(position);
    object.SetActive(true);
    envObj.push_back(&object);
}

void GridController::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(kPlayerTag)) GroundController::groundController->SetGridPos(*this);
}

}  // namespace wb
