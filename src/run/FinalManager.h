#pragma once

#include "platform/core/Component.h"

namespace wb {

class Image;

// Turns the end of a boss level's last stage into the boss fight: the quota bar gives way to the boss's
// health bar, spawning stops, and the final group, with the level's boss in it, comes into play ahead of
// the hero.
class FinalManager : public Component {
public:
    static inline FinalManager* finalManager = nullptr;
    // The final group stands this far ahead of the hero along the world z axis.
    static constexpr float kAheadOfHero = 8.0f;

    GameObject* finalObj = nullptr;
    Image* deathCountBar = nullptr;
    Image* bossHpBarImage = nullptr;
    // The fill the bosses set to show their health.
    Image* bossHpBar = nullptr;

    // Once per run, when the last stage of a boss level is done.
    void Final();

    void Awake() override;

private:
    Routine BringInFinalGroup();
};

}  // namespace wb
