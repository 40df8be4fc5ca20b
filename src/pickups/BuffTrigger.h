#pragma once

#include "platform/core/Component.h"

namespace wb {

class BuffObject;

// The pickup volume of a buff: the hero's touch starts the buff's flight.
class BuffTrigger : public Component {
public:
    BuffObject* buffObject = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
