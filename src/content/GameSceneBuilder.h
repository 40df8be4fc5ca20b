#pragma once

#include "content/Content.h"

namespace wb {

class Scene;

// Choices made on the scene itself rather than in content.
struct GameSceneOptions {
    // The ad variant of the game scene (GameManager::isAdScene).
    bool isAdScene = false;
    // Above 0, the stress scene: this many enemies kept alive on a wide ring around the hero in place of
    // the level's spawning.
    int stressEnemies = 0;
    // The effects that only show and sound (damage numbers, shake, the low-health warning); without them
    // the run computes exactly the same.
    bool feel = true;
};

// Builds "GameScene" from content, in the order the game relies on: the event system first (it routes
// presses before the hero reads the joystick), then the managers (the game manager first: the hero's and
// the enemies' statistics read the record through it when they are made), the hero (it publishes itself
// before anything reads it), the pool (which makes every enemy, bullet, effect and pickup), the camera,
// and the screen interface with every panel, label, bar, button and the joystick as UI objects.
class GameSceneBuilder {
public:
    static void Build(Scene& scene, const Content& content, const GameSceneOptions& options);
};

}  // namespace wb
