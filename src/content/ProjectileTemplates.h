#pragma once

#include "content/Content.h"
#include "platform/core/Template.h"

namespace wb {

// Builds the bullet kinds and the fire bomb. A bullet is a body without gravity with a trigger sphere; its
// first child is its look and a second child its glow (`ballParticle`), both switched on again each time
// it goes back to its pool.
class ProjectileTemplates {
public:
    static Template MakeBullet(const BulletPoolEntry& entry);
    // The bomb flies by moving itself and touches nothing, so it has no collider.
    static Template MakeMolotov(const MolotovContent& molotov);
};

}  // namespace wb
