#include "world/GroundController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"
#include "player/PlayerController.h"
#include "run/GameManager.h"
#include "world/GridController.h"

namespace wb {

namespace {

// The ground pieces: a piece left behind by more than this is carried ahead by two lengths, otherwise it
// steps one length back.
constexpr float kPieceFarFromHero = 50.0f;
constexpr float kPieceJumpAhead = 200.0f;
constexpr float kPieceStepBack = 100.0f;
// Pieces moved at once when the hero leaves an edge trigger.
constexpr size_t kPiecesMoved = 3;

// A stable sort in place: std::stable_sort takes a temporary buffer from the heap at every call, and these
// lists of nine tiles or a few ground pieces are sorted whenever the hero crosses a line.
template <typename T, typename Less>
void StableSortInPlace(std::vector<T*>& items, const Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        T* const moving = items[i];
        size_t j = i;
        for (; j > 0 && less(moving, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = moving;
    }
}

// The three tiles farthest behind along one axis (`axis` is posX or posZ) move to just past `target`:
// the block is centred on the hero's tile again.
void MoveTrailingRow(std::vector<GridController*>& grids, int GridController::*axis, const int from,
                     const int target) {
    if (from == target) return;
    StableSortInPlace(
        grids, [axis](const GridController* a, const GridController* b) { return a->*axis < b->*axis; });
    const bool forward = from < target;
    if (!forward) std::reverse(grids.begin(), grids.end());
    const size_t moved = std::min(static_cast<size_t>(GroundController::kTilesPerRow), grids.size());
    for (size_t i = 0; i < moved; ++i) {
        grids[i]->*axis = forward ? target + 1 : target - 1;
        grids[i]->SetPos();
    }
}

}  // namespace

void GroundController::Awake() {
    scene().Publish(groundController, this);
    WB_ASSERT(!levelDataList.empty(), "the ground needs at least one theme");
    levelData = levelDataList[static_cast<size_t>(ThemeIndex(GameManager::gm->GetData().playerLevel))];
}

int GroundController::ThemeIndex(const int storedLevel) const {
    // The record is read with its level raised to at least 1, so `storedLevel - 1` cannot overflow.
    WB_ASSERT(storedLevel >= 1, "the stored level is at least 1");
    return (storedLevel - 1) % static_cast<int>(levelDataList.size());
}

void GroundController::SetGridPos(GridController& gridController) {
    PlayerController& hero = *PlayerController::playerController;
    const int oldX = hero.posX;
    const int oldZ = hero.posZ;
    const int targetX = gridController.posX;
    const int targetZ = gridController.posZ;
    hero.posX = targetX;
    hero.posZ = targetZ;

    // A diagonal step moves a row, then a column, on the order the row's move left.
    MoveTrailingRow(grids, &GridController::posZ, oldZ, targetZ);
    MoveTrailingRow(grids, &GridController::posX, oldX, targetX);
}

void GroundController::SetGroundPos(const GameObject& obj) {
    const Transform& edge = obj.transform();
    WB_ASSERT(edge.parent() != nullptr, "an edge trigger hangs on the ground piece it belongs to");
    const Vector3 edgeAt = edge.position();
    const Vector3 piece = edge.parent()->position();

    StableSortInPlace(grounds, [edgeAt](const GameObject* a, const GameObject* b) {
        return Vector3::FlatDistance(a->transform().position(), edgeAt) <
               Vector3::FlatDistance(b->transform().position(), edgeAt);
    });
    std::reverse(grounds.begin(), grounds.end());

    const Vector3 hero = PlayerController::playerController->transform().position();
    const Vector3 local = edge.localPosition();
    const bool alongX = local.x > local.z;
    const float from = alongX ? piece.x : piece.z;
    const float heroAt = alongX ? hero.x : hero.z;
    const float to =
        std::abs(from - heroAt) > kPieceFarFromHero ? from + kPieceJumpAhead : from - kPieceStepBack;

    const size_t moved = std::min(kPiecesMoved, grounds.size());
    for (size_t i = 0; i < moved; ++i) {
        Transform& t = grounds[i]->transform();
        Vector3 p = t.position();
        (alongX ? p.x : p.z) = to;
        t.SetPosition(p);
    }
}

}  // namespace wb
