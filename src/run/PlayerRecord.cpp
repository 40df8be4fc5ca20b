#include "run/PlayerRecord.h"

#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace wb {
namespace {

using Json = nlohmann::ordered_json;

// The least of each value the game can play with. A level and an upgrade level start at 1, a wallet is
// never a debt, a hero needs health (its bar is drawn as a share of it) and a bullet must hurt, or a run
// could never end; a multiplier below the starting one would take money at every gain.
constexpr int kLowestLevel = 1;
constexpr int kLowestMoney = 0;
constexpr int kLowestHp = 1;
constexpr int kLowestBulletDamage = 1;
constexpr float kLowestMoneyMultiple = MoneyMultiple{}.moneyMultipleCount;

// The shortest decimal text that reads back as exactly `value`, so 1.2f is stored as 1.2 rather than as
// the double nearest to it.
double ShortestDecimal(const float value) {
    char text[32] = {};
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return std::strtod(text, nullptr);
}

int ClampToInt(const double value) {
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

// Each reader leaves `field` alone when the member is missing and fails on a member of the wrong type.
bool ReadInt(const Json& object, const char* name, int& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (member->is_number_unsigned()) {
        const uint64_t value = member->get<uint64_t>();
        field = value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                    ? std::numeric_limits<int32_t>::max()
                    : static_cast<int>(value);
    } else if (member->is_number_integer()) {
        const int64_t value = member->get<int64_t>();
        field = static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
    } else if (member->is_number_float()) {
        // Another number form of an integer (950.0, 1e3): truncated toward zero like every float amount.
        field = ClampToInt(member->get<double>());
    } else {
        return false;
    }
    return true;
}

bool ReadFloat(const Json& object, const char* name, float& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (!member->is_number()) return false;
    constexpr double highest = std::numeric_limits<float>::max();
    field = static_cast<float>(std::clamp(member->get<double>(), -highest, highest));
    return true;
}

// Reads a nested upgrade record; `read` fills its fields from the member's object.
template <typename Read>
bool ReadRecord(const Json& object, const char* name, Read read) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (!member->is_object()) return false;
    return read(*member);
}

// Raises every value below what the game can use to that least value; a stored record may have been edited
// by hand or by something hostile, and the game trusts what this hands it.
PlayerData Usable(PlayerData data) {
    data.playerHealt.hp = std::max(data.playerHealt.hp, kLowestHp);
    data.playerHealt.skillLevel = std::max(data.playerHealt.skillLevel, kLowestLevel);
    data.moneyMultiple.moneyMultipleCount =
        std::max(data.moneyMultiple.moneyMultipleCount, kLowestMoneyMultiple);
    data.moneyMultiple.skillLevel = std::max(data.moneyMultiple.skillLevel, kLowestLevel);
    data.damage.bulletDamage = std::max(data.damage.bulletDamage, kLowestBulletDamage);
    data.damage.skillLevel = std::max(data.damage.skillLevel, kLowestLevel);
    data.playerMoney = std::max(data.playerMoney, kLowestMoney);
    data.playerLevel = std::max(data.playerLevel, kLowestLevel);
    return data;
}

// The value of `key` when it holds an integer: the store reads the other type as the default, so only an
// integer reads the same with two different defaults.
std::optional<int> StoredInteger(const KeyValueStore& store, const std::string_view key) {
    const int value = store.GetInt(key, 0);
    if (value != store.GetInt(key, 1)) return std::nullopt;
    return value;
}

// The first of "PlayerData.unreadable-1", "-2", … that holds nothing: each unreadable record gets its own.
std::string FreeUnreadableKey(const KeyValueStore& store) {
    for (int n = 1;; ++n) {
        std::string key = std::string(kUnreadablePlayerDataPrefix) + std::to_string(n);
        if (!store.HasKey(key)) return key;
    }
}

// Once per unreadable record: the copy replaces it with a readable record, so the next read is quiet.
void SayKeptAside(const char* problem, const std::string& copy) {
    std::fprintf(
        stderr,
        "wingbound: the stored player record cannot be read (%s); it was kept as \"%s\" and play goes "
        "on with a new record\n",
        problem, copy.c_str());
}

}  // namespace

PlayerData DefaultPlayerRecord(const int playerMoney) {
    // PlayerData's member initialisers are the starting upgrades and level; the wallet is the caller's.
    PlayerData data;
    data.playerMoney = playerMoney;
    return data;
}

std::string PlayerRecordToJson(const PlayerData& data) {
    Json json = Json::object();
    json["playerHealt"]["hp"] = data.playerHealt.hp;
    json["playerHealt"]["skillLevel"] = data.playerHealt.skillLevel;
    json["moneyMultiple"]["moneyMultipleCount"] = ShortestDecimal(data.moneyMultiple.moneyMultipleCount);
    json["moneyMultiple"]["skillLevel"] = data.moneyMultiple.skillLevel;
    json["damage"]["bulletDamage"] = data.damage.bulletDamage;
    json["damage"]["skillLevel"] = data.damage.skillLevel;
    json["playerMoney"] = data.playerMoney;
    json["playerLevel"] = data.playerLevel;
    return json.dump();
}

std::optional<PlayerData> PlayerRecordFromJson(const std::string_view text, const PlayerData& defaults) {
    // The parser takes a zero byte for the end of the text; JSON has none, so such a text is not a record.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    // The non-throwing parse: the web build has no exceptions, and a bad save must not stop the game.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;

    PlayerData data = defaults;
    const bool readable =
        ReadRecord(json, "playerHealt",
                   [&](const Json& o) {
                       return ReadInt(o, "hp", data.playerHealt.hp) &&
                              ReadInt(o, "skillLevel", data.playerHealt.skillLevel);
                   }) &&
        ReadRecord(json, "moneyMultiple",
                   [&](const Json& o) {
                       return ReadFloat(o, "moneyMultipleCount", data.moneyMultiple.moneyMultipleCount) &&
                              ReadInt(o, "skillLevel", data.moneyMultiple.skillLevel);
                   }) &&
        ReadRecord(json, "damage",
                   [&](const Json& o) {
                       return ReadInt(o, "bulletDamage", data.damage.bulletDamage) &&
                              ReadInt(o, "skillLevel", data.damage.skillLevel);
                   }) &&
        ReadInt(json, "playerMoney", data.playerMoney) && ReadInt(json, "playerLevel", data.playerLevel);
    if (!readable) return std::nullopt;
    return Usable(data);
}

PlayerData ReadPlayerRecord(KeyValueStore& store, const PlayerData& defaultRecord) {
    if (const std::optional<int> number = StoredInteger(store, kPlayerDataKey)) {
        const std::string copy = FreeUnreadableKey(store);
        store.SetInt(copy, *number);
        SayKeptAside("an integer, not a text", copy);
    } else if (const std::string text = store.GetString(kPlayerDataKey, kNoPlayerRecord);
               text != kNoPlayerRecord) {
        if (std::optional<PlayerData> stored = PlayerRecordFromJson(text, defaultRecord)) return *stored;
        const std::string copy = FreeUnreadableKey(store);
        store.SetString(copy, text);
        SayKeptAside("not a player record in JSON", copy);
    }
    WritePlayerRecord(store, defaultRecord);
    return defaultRecord;
}

void WritePlayerRecord(KeyValueStore& store, const PlayerData& data) {
    store.SetString(kPlayerDataKey, PlayerRecordToJson(data));
}

}  // namespace wb
