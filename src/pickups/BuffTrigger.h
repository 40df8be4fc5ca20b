#pragma once

#include "platform/core/Component.h"

namespace wb {

class BuffObject;

// The pickup volume of a buff: the hero's touch starts the buff's flight.
class BuffTrigger : public Component {
public:
    // The volume's own layer, which the game scene lets meet the hero's alone: only the hero's touch
    // counts, and a heal lying in a crowd would otherwise be tested against every enemy and shot over it.
    static constexpr int kPickupLayer = 12;

    BuffObject* buffObject = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
