#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wb {

class Collider;
class ParticleEffect;

// The light blast: a flash that damages every enemy within `radius` of it.
class SkillLightBlast : public Component {
public:
    float damage = 0.0f;
    ParticleEffect* lightEffect = nullptr;
    int targetMask = 0;
    float radius = 3.0f;

    void Attack();

private:
    std::vector<Collider*> overlap;
};

}  // namespace wb
