#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Engine.h"

namespace wb::bench {

// The real game scene under a crowd: the scene built from the content, `enemies` enemies of the level's
// kinds kept alive on the stress ring around the hero, and the hero firing fast enough that about 300 of
// its bullets are in the air. The hero cannot die and the quotas are out of reach, so the run stays in
// full swing however long it is measured. Shared by the native benchmark and its WebAssembly build.
struct GameCrowd {
    std::unique_ptr<Engine> engine;
    // Heap allocations per frame over a stretch of frames after the warm-up.
    double allocationsPerFrame = 0.0;
    // Copies the pools had to add in that stretch (enemies, and every other pool together): a pool that
    // runs out grows, by a share of its size, and allocates.
    std::size_t grownEnemies = 0;
    std::size_t grownCopies = 0;

    // Builds the crowd at level 1 and warms it up until every pool, buffer and list has reached its size
    // (the crowd's pools are made for it at its start, the others grow as the game grows them), then
    // counts the allocations of a stretch of frames.
    static GameCrowd Build(int enemies);
    // One frame of 1/60 s, the hero steered along its circle.
    void Frame() const;
    int LiveEnemies() const;
    int LiveHeroBullets() const;
};

}  // namespace wb::bench
