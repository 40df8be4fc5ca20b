#include "run/SettingsShortcut.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "run/GameManager.h"

namespace wb {

void SettingsShortcut::Update() {
    if (gm == nullptr || !input().GetKeyDown(Key::Escape) || gm->isGameFinish) return;
    if (gm->settingsPanel->activeSelf())
        gm->CloseSettingsPanel();
    else
        gm->OpenSettingsPanel();
}

void SettingsShortcut::OnApplicationPause(const bool paused) {
    if (!paused || gm == nullptr || gm->isGameFinish || gm->settingsPanel->activeSelf()) return;
    gm->OpenSettingsPanel();
}

}  // namespace wb
