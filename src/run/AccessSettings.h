#pragma once

#include <string_view>

namespace wb {

class DevicePreferences;
class Engine;
class KeyValueStore;

// The player's presentation settings, stored beside the sound setting. None of them changes what a run
// computes: they choose how its effects are shown and felt.
struct AccessSettings {
    // No camera shake, no screen flashes, calmer effects.
    bool reducedMotion = false;
    // The device vibrates on the hero's hits, where it can.
    bool vibration = false;
    // Effects that carry meaning (enemy bullets, burning patches, heals) take colours that stay apart for
    // every kind of colour vision.
    bool colourBlindPalette = false;
};

inline constexpr std::string_view kReducedMotionKey = "ReducedMotion";
inline constexpr std::string_view kVibrationKey = "Vibration";
inline constexpr std::string_view kColourBlindPaletteKey = "ColourBlindPalette";

// What a setting never stored follows: reduced motion where the device asks for it, the rest off.
AccessSettings DeviceAccessDefaults(const DevicePreferences& device);
// A setting that was never stored takes its value from `defaults` (which says what the device prefers).
AccessSettings ReadAccessSettings(const KeyValueStore& store, const AccessSettings& defaults = {});
void WriteAccessSettings(KeyValueStore& store, const AccessSettings& settings);
// Stores one setting, as the panel's toggle sets it; the others go on following the device until set.
void WriteAccessSetting(KeyValueStore& store, bool AccessSettings::*setting, bool on);
// The settings in force: the stored ones, over what this device prefers. Effects read them as they play,
// so a change in the settings panel holds from the next effect on.
AccessSettings CurrentAccessSettings(Engine& engine);
// One of them, for what asks every frame.
bool CurrentAccessSetting(Engine& engine, bool AccessSettings::*setting);

}  // namespace wb
