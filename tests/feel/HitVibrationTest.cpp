#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/AccessSettings.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

using test::GameSceneFixture;

// The hero's health changes by `change` in each frame listed, nothing in the others; returns the buzzes.
struct Case {
    const char* name;
    bool motor;
    // The stored setting; none follows the device, which buzzes where it has a motor.
    std::optional<bool> stored;
    // Frame (from 0) and change of health.
    std::vector<std::pair<int, float>> changes;
    std::vector<int> buzzFrames;
};

TEST(FeelHitVibration, BuzzesOnTheHerosHitsWhereTurnedOnAndTheDeviceCan) {
    const HitVibrationContent& tuning = GameSceneFixture::SharedContent().access.hitVibration;
    const int spacing = static_cast<int>(tuning.minSecondsBetween * 60.0f) + 1;
    const Case cases[] = {
        {"a hit buzzes", true, true, {{5, -1.0f}}, {5}},
        {"on by default where there is a motor", true, std::nullopt, {{5, -1.0f}}, {5}},
        {"turned off", true, false, {{5, -1.0f}}, {}},
        {"no motor", false, true, {{5, -1.0f}}, {}},
        {"a heal does not", true, true, {{5, 1.0f}}, {}},
        {"hits in a burst buzz once", true, true, {{5, -1.0f}, {7, -1.0f}, {9, -1.0f}}, {5}},
        {"spaced hits buzz each", true, true, {{5, -1.0f}, {5 + spacing, -1.0f}}, {5, 5 + spacing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneFixture game;
        std::vector<int> buzzes;
        int frame = -1;
        if (c.motor) {
            game.engine.device().vibrate = [&](const int milliseconds) {
                EXPECT_EQ(milliseconds, tuning.milliseconds);
                buzzes.push_back(frame);
            };
        }
        if (c.stored) WriteAccessSetting(game.engine.store(), &AccessSettings::vibration, *c.stored);
        game.Load();
        game.Frames(2);
        // Out of the enemies' reach: only the changes below touch its health.
        game.hero().playerStats->hp = 1000.0f;
        game.Frame();
        for (frame = 0; frame < 60; ++frame) {
            for (const auto& [at, change] : c.changes)
                if (at == frame) game.hero().playerStats->hp += change;
            game.Frame();
        }
        EXPECT_EQ(buzzes, c.buzzFrames);
    }
}

}  // namespace
}  // namespace wb
