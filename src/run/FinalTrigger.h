#pragma once

#include "platform/core/Component.h"

namespace wb {

// Clears the boss's arena: an object of the cleared layer that enters this trigger volume is switched off.
class FinalTrigger : public Component {
public:
    static constexpr int kClearedLayer = 9;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
