#pragma once

namespace wb {

class RectTransform;
class SkillManager;

// The skill menu on the screen canvas: a panel that dims the paused run, its title, the container the
// entries are cloned under, and the entry template (icon, title, "New" or "Lv n", two tap areas). All
// of it is handed to `skills`; the panel is hidden at start.
class SkillMenuBuilder {
public:
    static void Build(RectTransform& canvas, SkillManager& skills);
};

}  // namespace wb
