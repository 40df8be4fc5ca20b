/*
 * Shows or hides the confirm panel and, once confirmed, empties the store and reloads the menu.
 */
#include "menu/ResetButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/KeyValueStore.h"
#include "run/SceneNames.h"

namespace wb {

void ResetButton::ResetButtonDown() { confirmPanel->SetActive(true); }

void ResetButton::ConfirmReset() {
    // Erased before the load, because the menu reads its record as it wakes.
    engine().store().DeleteAll();
    engine().scenes().LoadScene(kMenuSceneName);
}

void ResetButton::CancelReset() { confirmPanel->SetActive(false); }

}  // namespace wb
