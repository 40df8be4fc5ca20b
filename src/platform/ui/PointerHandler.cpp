/*
 * Disabling a captured handler makes its captor cancel the capture.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/ui/EventSystem.h"

namespace wb {

void PointerHandler::OnDisable() {
    if (captor) captor->CancelCapture(*this);
}

}  // namespace wb
