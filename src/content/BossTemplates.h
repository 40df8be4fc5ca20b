#pragma once

#include <vector>

#include "content/Content.h"
#include "platform/core/Template.h"
#include "run/GetFinalBoss.h"

namespace wb {

// Builds the final bosses' templates from content/bosses.json, one builder per boss kind. A fighter's root
// carries its EnemyStats (level table), the fighter component, a kinematic body and its trigger volume on
// the live-enemy layer, so the hero aims at it; its "Model" child carries the animator, the pose, the body
// and horn renderers the blink flashes, scaled up from enemy size.
class BossTemplates {
public:
    // The template of a boss of that kind; its definition must be in `bosses` if it is a fighter.
    static Template Make(const BossesContent& bosses, BossKind kind);
    // GetFinalBoss's table, in the content's order.
    static std::vector<GetFinalBoss::BossData> Table(const BossesContent& bosses);
};

}  // namespace wb
