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
};

}  // namespace wb
