#pragma once

#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

namespace wb::test {

// Records the attacks an enemy's controller starts, and does nothing else.
class SpyAttack : public Component, public IAttack {
public:
    std::vector<float> attacks;
    void Attack(const float _damage) override { attacks.push_back(_damage); }
};

// Counts an enemy's blinks and deaths; the body stays as it is, so a test sees only the controller's part.
class SpyDeath : public Component, public IDeath {
public:
    int blinks = 0;
    int deaths = 0;
    void Death() override { ++deaths; }
    void BlinkAnim() override { ++blinks; }
};

// Runs a callback each time its object becomes active: lets a test look at the run in the middle of a call
// that activates the object (a dropped buff, the win banner).
class EnableProbe : public Component {
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        if (onEnable) onEnable();
    }
};

}  // namespace wb::test
