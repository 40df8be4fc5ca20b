/*
 * Checks how each accessibility setting is resolved: a stored value wins, and without one the
 * device decides. ReadAccessSettings and WriteAccessSettings work on a bare store with defaults
 * passed in, while the Current functions take both store and device from an Engine. The
 * single-setting forms pick their field through a pointer to member and must agree with the forms
 * that handle all three.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/core/DevicePreferences.h"
#include "platform/core/Engine.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "run/AccessSettings.h"

namespace wb {
namespace {

TEST(RunAccessSettings, UnstoredSettingsFollowTheDevicesPreferenceAndStoredOnesWin) {
    MemoryKeyValueStore store;
    // The order is reduced motion, vibration, colour-blind palette. All defaults are true, so any
    // false read back later can only come from the store.
    const AccessSettings prefersCalm{true, true, true};
    const AccessSettings fresh = ReadAccessSettings(store, prefersCalm);
    EXPECT_TRUE(fresh.reducedMotion);
    EXPECT_TRUE(fresh.vibration);
    EXPECT_TRUE(fresh.colourBlindPalette);

    // A player who turned reduced motion off keeps it off, whatever the device prefers.
    WriteAccessSettings(store, {false, true, false});
    const AccessSettings stored = ReadAccessSettings(store, prefersCalm);
    EXPECT_FALSE(stored.reducedMotion);
    EXPECT_TRUE(stored.vibration);
    EXPECT_FALSE(stored.colourBlindPalette);
    // The fallback of -1 tells a stored "off", kept as 0, from a key that was never written.
    EXPECT_EQ(store.GetInt(kReducedMotionKey, -1), 0);
}

TEST(RunAccessSettings, TheDeviceGivesTheDefaultsOfReducedMotionAndVibration) {
    // An unset preference counts as no wish for reduced motion. The two inputs vary independently,
    // so neither setting can be following the wrong one.
    const struct {
        std::optional<bool> prefers;
        bool hasMotor;
        bool reduced;
    } cases[] = {{std::nullopt, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        Engine engine;
        engine.device().prefersReducedMotion = c.prefers;
        // Having a vibrate callback is what counts as having a motor; it need not do anything.
        if (c.hasMotor) engine.device().vibrate = [](int) {};
        const AccessSettings current = CurrentAccessSettings(engine);
        EXPECT_EQ(current.reducedMotion, c.reduced);
        EXPECT_EQ(CurrentAccessSetting(engine, &AccessSettings::reducedMotion), c.reduced);
        // A device with a motor buzzes on hits until the player turns it off; one without has nothing to.
        EXPECT_EQ(current.vibration, c.hasMotor);
        EXPECT_EQ(CurrentAccessSetting(engine, &AccessSettings::vibration), c.hasMotor);
        EXPECT_FALSE(current.colourBlindPalette);
    }
}

TEST(RunAccessSettings, StoringOneSettingLeavesTheOthersFollowingTheDevice) {
    Engine engine;
    engine.device().prefersReducedMotion = true;
    WriteAccessSetting(engine.store(), &AccessSettings::colourBlindPalette, true);
    EXPECT_FALSE(engine.store().HasKey(kReducedMotionKey));
    EXPECT_TRUE(CurrentAccessSettings(engine).reducedMotion);
    // Changing the device after the first read shows that an unstored setting is looked up afresh
    // on each call and not remembered.
    engine.device().prefersReducedMotion = false;
    EXPECT_FALSE(CurrentAccessSettings(engine).reducedMotion);
    EXPECT_TRUE(CurrentAccessSettings(engine).colourBlindPalette);

    // Pairs each field with its key, so a setting written under another's key is caught.
    const struct {
        bool AccessSettings::*setting;
        std::string_view key;
    } keys[] = {{&AccessSettings::reducedMotion, kReducedMotionKey},
                {&AccessSettings::vibration, kVibrationKey},
                {&AccessSettings::colourBlindPalette, kColourBlindPaletteKey}};
    for (const auto& k : keys) {
        MemoryKeyValueStore store;
        WriteAccessSetting(store, k.setting, true);
        EXPECT_EQ(store.GetInt(k.key, -1), 1) << k.key;
        EXPECT_TRUE(ReadAccessSettings(store).*k.setting) << k.key;
        // A new engine per setting, hiding the outer one whose store and device were already
        // changed. It has no motor, so vibration can read true only from the store.
        Engine engine;
        WriteAccessSetting(engine.store(), k.setting, true);
        EXPECT_TRUE(CurrentAccessSetting(engine, k.setting)) << k.key;
    }
}

}  // namespace
}  // namespace wb
