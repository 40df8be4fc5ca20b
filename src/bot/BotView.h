#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace wb {

// What the bot saw on the screen in one frame, on the ground plane (x, z of the world as x, y here), with
// the hero's own place and health bar. Only what the screen showed: no off-screen enemy, no spawn to come,
// no number the game keeps to itself.
struct BotView {
    struct Body {
        Vector2 position;
        // Its size on the ground.
        float radius = 0.0f;
    };
    // A dash about to strike: the lane shown on the ground from the dasher forward.
    struct Lane {
        Vector2 from;
        Vector2 to;
        float halfWidth = 0.0f;
    };
    // A shot in flight: where it is and how it moves.
    struct Shot {
        Vector2 position;
        Vector2 velocity;
        float radius = 0.0f;
    };

    Vector2 hero;
    float heroRadius = 0.0f;
    // How fast the hero runs at full stick (a player feels this in the thumb).
    float heroSpeed = 0.0f;
    // The health bar's fill, 0 to 1.
    float heroHealth = 1.0f;
    std::vector<Body> enemies;
    std::vector<Lane> lanes;
    std::vector<Shot> shots;
    // Fire bombs in flight, by where their flight is taking them, and burning patches on the ground.
    std::vector<Body> bombs;
    std::vector<Body> patches;
    std::vector<Vector2> heals;
    std::vector<Vector2> chests;

    // Empties it for the next frame, keeping the lists' room.
    void Clear();
};

}  // namespace wb
