#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "run/PlayerData.h"

namespace wb {

class KeyValueStore;

// The stored form of the player record: one compact JSON object under "PlayerData", members named and
// ordered like the fields. The game scene and the menu read and write it through these functions, each
// with its own default record.

inline constexpr std::string_view kPlayerDataKey = "PlayerData";
inline constexpr std::string_view kMutedKey = "Muted";
// A stored record that cannot be read is kept under this prefix and the first free number from 1
// ("PlayerData.unreadable-1"), so that a damaged save is never simply thrown away, nor a later one over it.
inline constexpr std::string_view kUnreadablePlayerDataPrefix = "PlayerData.unreadable-";
// The stored text (and the default of a missing key) that means "no record yet".
inline constexpr std::string_view kNoPlayerRecord = "null";

// The record a device starts with; only the wallet differs between the game scene and the menu.
PlayerData DefaultPlayerRecord(int playerMoney);

std::string PlayerRecordToJson(const PlayerData& data);
// Members that are missing take the value of `defaults`, extra members are ignored, integers beyond the
// 32-bit range are clamped to it. Values the game cannot use are raised to the least it can: levels and
// upgrade levels to 1, the wallet to 0, health and bullet damage to 1, the multiplier to its starting 1.0.
// Empty when the text is not JSON, not an object, or a member has the wrong type.
std::optional<PlayerData> PlayerRecordFromJson(std::string_view text, const PlayerData& defaults);

// The stored record, or `defaultRecord` when there is none, which is then stored at once. An unreadable
// value (a text that is not a record, or an integer) is first copied under its own unreadable key, one line
// on standard error names it, and it is then treated like a missing record.
PlayerData ReadPlayerRecord(KeyValueStore& store, const PlayerData& defaultRecord);
void WritePlayerRecord(KeyValueStore& store, const PlayerData& data);

// A value of the record moved by `amount`, saturating at the int range: a record edited up to its top (a
// wallet, a level) stays there rather than wrapping round.
inline int SaturatingAdd(const int value, const int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(value) + amount,
                                                std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

}  // namespace wb
