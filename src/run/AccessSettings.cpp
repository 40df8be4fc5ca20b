/*
 * Reads and writes the presentation settings as 0 or 1 in the key-value store. A key that is
 * present wins; an absent one falls back to a default worked out from the device on each read, so
 * an untouched setting keeps following the device. The single-setting functions take a member
 * pointer, which KeyOf turns into the store key.
 */
#include "run/AccessSettings.h"

#include "platform/core/DevicePreferences.h"
#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace wb {
namespace {

// Only a stored 1 counts as on; any other stored number reads as off, even when the fallback is
// true.
bool ReadFlag(const KeyValueStore& store, const std::string_view key, const bool fallback) {
    return store.HasKey(key) ? store.GetInt(key, fallback ? 1 : 0) == 1 : fallback;
}

// Whatever isn't one of the first two gets the palette key, so a new setting needs its own line
// here.
std::string_view KeyOf(bool AccessSettings::*setting) {
    if (setting == &AccessSettings::reducedMotion) return kReducedMotionKey;
    if (setting == &AccessSettings::vibration) return kVibrationKey;
    return kColourBlindPaletteKey;
}

}  // namespace

AccessSettings DeviceAccessDefaults(const DevicePreferences& device) {
    AccessSettings defaults;
    defaults.reducedMotion = device.prefersReducedMotion.value_or(false);
    // A phone that can buzz does on the hero's hits until the player says otherwise; a desktop has nothing to
    // buzz.
    defaults.vibration = device.canVibrate();
    return defaults;
}

AccessSettings ReadAccessSettings(const KeyValueStore& store, const AccessSettings& defaults) {
    // The values fill the struct by position and must keep the order in which its members are
    // declared.
    return {ReadFlag(store, kReducedMotionKey, defaults.reducedMotion),
            ReadFlag(store, kVibrationKey, defaults.vibration),
            ReadFlag(store, kColourBlindPaletteKey, defaults.colourBlindPalette)};
}

// Stores all three keys, after which none of the settings follows the device any more.
void WriteAccessSettings(KeyValueStore& store, const AccessSettings& settings) {
    store.SetInt(kReducedMotionKey, settings.reducedMotion ? 1 : 0);
    store.SetInt(kVibrationKey, settings.vibration ? 1 : 0);
    store.SetInt(kColourBlindPaletteKey, settings.colourBlindPalette ? 1 : 0);
}

void WriteAccessSetting(KeyValueStore& store, bool AccessSettings::*setting, const bool on) {
    store.SetInt(KeyOf(setting), on ? 1 : 0);
}

AccessSettings CurrentAccessSettings(Engine& engine) {
    return ReadAccessSettings(engine.store(), DeviceAccessDefaults(engine.device()));
}

bool CurrentAccessSetting(Engine& engine, bool AccessSettings::*const setting) {
    return ReadFlag(engine.store(), KeyOf(setting), DeviceAccessDefaults(engine.device()).*setting);
}

}  // namespace wb
