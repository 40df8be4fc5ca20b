/*
 * Applies this upgrade straight to the stored record, taking no price.
 */
#include "menu/MainUpgrade.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "run/PlayerRecord.h"

namespace wb {

void MainUpgrade::UpgradeSkill(const float skillAmount) {
    KeyValueStore& store = engine().store();
    const std::string text = store.GetString(kPlayerDataKey, kNoPlayerRecord);
    // With no record, or one that does not parse, it returns before the write, so none is created
    // here.
    if (text == kNoPlayerRecord) return;
    std::optional<PlayerData> data = PlayerRecordFromJson(text, DefaultPlayerRecord(0));
    if (!data) return;
    Raise(*data, skillAmount);
    WritePlayerRecord(store, *data);
}

}  // namespace wb
