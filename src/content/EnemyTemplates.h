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
};

}  // namespace wb
