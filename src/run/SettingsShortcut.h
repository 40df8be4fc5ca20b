#pragma once

#include "platform/core/Component.h"

namespace wb {

class GameManager;

// Escape on a keyboard does what the settings button does (and, with the panel open, what its close
// button does), while the run is being played: not over an end panel.
class SettingsShortcut : public Component {
public:
    GameManager* gm = nullptr;

    void Update() override;
    // Leaving the game (app switch, screen lock) pauses it behind the settings panel; coming back leaves
    // the panel open, so play resumes only when the player closes it.
    void OnApplicationPause(bool paused) override;
};

}  // namespace wb
