#include <gtest/gtest.h>

#include "platform/storage/MemoryKeyValueStore.h"
#include "run/AccessSettings.h"

namespace wb {
namespace {

TEST(RunAccessSettings, UnstoredSettingsFollowTheDevicesPreferenceAndStoredOnesWin) {
    MemoryKeyValueStore store;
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
    EXPECT_EQ(store.GetInt(kReducedMotionKey, -1), 0);
}

}  // namespace
}  // namespace wb
