#pragma once

#include "content/Content.h"
#include "platform/core/Template.h"

namespace wb {

class SoundBank;

// Builds the template of an enemy kind: the root carries EnemyController, EnemyStats, the kind's one attack
// and one death behaviour, a rigid body, its solid collider (tag "Enemy", live-enemy layer 6) and an audio
// source; its first child is the model (deaths place their burst there) with the animator and the
// renderers the death tints. Its death sound comes from `sounds`.
class EnemyTemplates {
public:
    static Template Make(const EnemyKind& kind, const SoundBank& sounds);
    // The splitting ball as a final boss (content's `ballBoss`): a size-5 ball with its own look and a
    // crown, which sets up the boss bar before its first frame, rises where it is made and shares the bar
    // with all its pieces; these come from the pool of the kind it names as its pieces.
    static Template MakeBallBoss(const EnemyKind& ballBoss, const SoundBank& sounds);
};

}  // namespace wb
