/*
 * Escape toggles the settings panel and an app pause opens it, both through the game manager and
 * only until the run finishes.
 */
#include "run/SettingsShortcut.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "run/GameManager.h"
#include "run/RunHud.h"

namespace wb {

void SettingsShortcut::Update() {
    if (gm == nullptr || !input().GetKeyDown(Key::Escape) || gm->isGameFinish) return;
    if (gm->hud->SettingsPanelShown())
        gm->CloseSettingsPanel();
    else
        gm->OpenSettingsPanel();
}

void SettingsShortcut::OnApplicationPause(const bool paused) {
    // Unlike Escape, a pause never closes the panel: one already shown stays.
    if (!paused || gm == nullptr || gm->isGameFinish || gm->hud->SettingsPanelShown()) return;
    gm->OpenSettingsPanel();
}

}  // namespace wb
