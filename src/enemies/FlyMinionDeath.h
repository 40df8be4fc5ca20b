#pragma once

#include "enemies/MinionDeath.h"

namespace wb {

// Blinks like MinionDeath; its death is slower and swells to a fixed size, whatever the flier's own.
class FlyMinionDeath : public MinionDeath {
protected:
    DeathShape Shape() const override;
};

}  // namespace wb
