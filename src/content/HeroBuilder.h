#pragma once

#include "content/Content.h"

namespace wb {

class GameObject;
class PlayerController;
class Scene;

// Builds the hero "Player" from its template values, and its teleport effects beside it in the scene (they
// must stay where the portal opened while the hero flies off). The scene builder then hands the
// controller its parts on the run's interface: the joystick and the teleport cover.
class HeroBuilder {
public:
    static PlayerController& Build(Scene& scene, const HeroContent& hero);
};

}  // namespace wb
