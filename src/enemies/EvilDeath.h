#pragma once

#include "enemies/MinionDeath.h"
#include "platform/math/Color.h"

namespace wb {

// Blinks like MinionDeath, but dies without rising: it swells a little, fades to white and bursts in its
// own effect above itself.
class EvilDeath : public MinionDeath {
public:
    // Authored; the death fades to white whatever it holds.
    Color dieColor;

    void OnDisable() override;
    // Turns the horns to their flash look and moves the body colour toward white, on body and horns.
    void ChangeColor(float value) override;

protected:
    DeathShape Shape() const override;
};

}  // namespace wb
