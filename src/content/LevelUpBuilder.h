#pragma once

namespace wb {

class PlayerController;
class Scene;
struct LevelUpLook;

// The hero's level-up pieces: the label that pops up over it (an object of its own, moved to the hero at
// each pop) and the shock wave on the hero (its ring on the ground and its burst). After the hero.
class LevelUpBuilder {
public:
    static void Build(Scene& scene, PlayerController& hero, const LevelUpLook& look);
};

}  // namespace wb
