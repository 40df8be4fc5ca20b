#pragma once

#include "platform/core/Component.h"

namespace wb {

// Erases the whole store and opens the menu afresh, but only once the player confirms: one tap on RESET
// asks, in a panel of its own, and only its confirm button erases. A stray tap never loses a phone's
// progress.
class ResetButton : public Component {
public:
    GameObject* confirmPanel = nullptr;

    // The RESET button: asks.
    void ResetButtonDown();
    // The panel's confirm button: every stored key goes, then the menu loads again with a fresh record.
    void ConfirmReset();
    // The panel's keep button: nothing changes.
    void CancelReset();
};

}  // namespace wb
