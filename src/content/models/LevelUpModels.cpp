#include "content/models/LevelUpModels.h"

#include "content/models/MeshBuilder.h"

namespace wb::LevelUpModels {

namespace {

// Above the ground pieces and burning patches, so that none of them flickers through it.
constexpr float kRingHeight = 0.1f;
constexpr float kRingWidth = 0.12f;
constexpr int kRingSegments = 40;

}  // namespace

ModelRecipe WaveRing() {
    return {"LevelUpWaveRing", [](MeshBuilder& b) {
                b.Ring(Placement::At({0.0f, kRingHeight, 0.0f}), 1.0f - kRingWidth, 1.0f, Color::white(),
                       kRingSegments);
            }};
}

}  // namespace wb::LevelUpModels
