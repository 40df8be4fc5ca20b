#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace wb {

class GridController;
class Material;

// The endless ground: the nine tiles around the hero, the ground pieces moved by edge triggers, the theme
// of this run and every rock placed on any tile (so that no two rocks are put close together).
class GroundController : public Component {
public:
    // One look of the ground, authored.
    struct LevelData {
        // Every tile's ground; "_Color" is the theme's colour.
        std::shared_ptr<Material> groundMat;
        // General-pool indices of the decorations and of the rocks.
        std::vector<int> objIndexes;
        std::vector<int> groundIndexes;
    };

    // The block is three tiles wide along each axis; a step moves one row or column of three.
    static constexpr int kTilesPerRow = 3;

    std::vector<GameObject*> grounds;
    static inline GroundController* groundController = nullptr;
    std::vector<GridController*> grids;
    std::vector<GameObject*> groundRocks;
    LevelData levelData;
    std::vector<LevelData> levelDataList;

    // The hero has entered `gridController`: the row and column left behind jump to the far side.
    void SetGridPos(GridController& gridController);
    // The hero has left the edge trigger `obj`: the three farthest ground pieces jump ahead.
    void SetGroundPos(const GameObject& obj);

    void Awake() override;

private:
    // The index into `levelDataList` of the theme for a stored level number.
    int ThemeIndex(int storedLevel) const;
};

}  // namespace wb
