#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class ChestController;

// Puts a chest ahead of the hero on the tile of each stage: one as the run starts, and one where the hero
// lands after each stage's teleport, placed while the screen is white. A chest left with coins out stays
// to bring them home while the next one takes its turn ahead.
class ChestPlacer : public Component {
public:
    // Farther than this from a placed rock, a chest stands clear of it and the hero can reach it.
    static constexpr float kRockClearance = 4.0f;

    // Inactive until placed.
    std::vector<ChestController*> chests;
    // Where a chest stands from the hero: x and z of the ground plane (a chest stands on the ground).
    Vector3 offset{0.0f, 0.0f, 7.0f};

    // Closes the next chest and puts it ahead of `hero`, or a quarter turn round where a rock stands there.
    void PlaceAhead(Vector3 hero);
    // The chest to place next: the one placed last, which moves on with the hero, unless it has coins out;
    // then the next one in turn without coins out, else simply the next one.
    ChestController& NextChest() const;
    Routine FollowStages();

    void Start() override;

private:
    static Vector3 HeroPosition();
    bool ClearOfRocks(Vector3 spot) const;

    size_t lastPlaced = 0;
    // Where the hero rose for its teleport.
    Vector3 takeOff;
};

}  // namespace wb
