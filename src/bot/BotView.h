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
    // How far, by the bot's own reckoning of its thumb, the hero had run when this was seen; the bot
    // compares it with the reckoning now to know where the hero is since.
    Vector2 heroTravel;
    // Seconds since this was seen, when it is acted on: shots fly on and enemies close in meanwhile.
    float age = 0.0f;
    float heroRadius = 0.0f;
    // How far the screen reaches on the ground from the hero: to each side (at the hero's depth), up
    // the screen and down it. The portrait screen sees much farther up and down than sideways.
    float sightSide = 0.0f;
    float sightUp = 0.0f;
    float sightDown = 0.0f;
    // How fast the hero runs at full stick (a player feels this in the thumb).
    float heroSpeed = 0.0f;
    // The health bar's fill, 0 to 1.
    float heroHealth = 1.0f;
    std::vector<Body> enemies;
    // A boss strikes all round it, far beyond its body.
    std::vector<Body> bosses;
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
