#pragma once

#include <vector>

#include "content/Content.h"
#include "platform/core/Template.h"
#include "run/GetFinalBoss.h"

namespace wb {

class SoundBank;

// Builds the final bosses' templates from content/bosses.json, one builder per boss kind. A fighter's root
// carries its EnemyStats (level table), the fighter component, a kinematic body and its trigger volume on
// the live-enemy layer, so the hero aims at it; its "Model" child carries the animator, the pose, the body
// and horn renderers the blink flashes, scaled up from enemy size.
class BossTemplates {
public:
    // The template of a boss of that kind; a fighter's definition must be in `content.bosses`. The whole
    // content is at hand, so that a kind built from an enemy kind finds it there.
    static Template Make(const Content& content, BossKind kind, const SoundBank& sounds);
    // GetFinalBoss's table, in the order of `content.bosses.table`.
    static std::vector<GetFinalBoss::BossData> Table(const Content& content, const SoundBank& sounds);
};

}  // namespace wb
