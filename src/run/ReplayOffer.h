#pragma once

#include "platform/core/Component.h"

namespace wb {

// The end panels' "SAVE REPLAY" button: where the device can hand the kept replay of the run to the player
// (the page, whose replay sits in the browser's storage), a press does; elsewhere the button is not shown.
class ReplayOffer : public Component {
public:
    void Start() override;
    void Offer();
};

}  // namespace wb
