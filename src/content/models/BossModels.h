#pragma once

#include "content/Content.h"
#include "content/models/EnemyModels.h"

namespace wb {

// The boss fighters' models, rigged as the enemies are so the same pose moves them: Boss2 a broad
// horned champion with spiked shoulders and heavy fists, FlameBoss a squat fire demon with a crest of
// flame horns and a throwing arm. Both are built at enemy size; the template scales them up. White where
// the boss's own colours show.
class BossModels {
public:
    static EnemyRig Rig(BossKind kind);
};

}  // namespace wb
