/*
 * Forwards each call to the one table `values`. The calls that set or delete hand the table's own
 * answer, whether anything changed, to Written(), so an overriding class hears of a change only
 * once the table already holds it and can write out the table as it stands.
 */
#include "platform/storage/MemoryKeyValueStore.h"

namespace wb {

std::string MemoryKeyValueStore::GetString(const std::string_view key,
                                           const std::string_view defaultValue) const {
    return values.GetString(key, defaultValue);
}

void MemoryKeyValueStore::SetString(const std::string_view key, const std::string_view value) {
    Written(values.SetString(key, value));
}

int MemoryKeyValueStore::GetInt(const std::string_view key, const int defaultValue) const {
    return values.GetInt(key, defaultValue);
}

void MemoryKeyValueStore::SetInt(const std::string_view key, const int value) {
    Written(values.SetInt(key, value));
}

bool MemoryKeyValueStore::HasKey(const std::string_view key) const { return values.Find(key) != nullptr; }

void MemoryKeyValueStore::DeleteKey(const std::string_view key) { Written(values.Erase(key)); }

void MemoryKeyValueStore::DeleteAll() { Written(values.Clear()); }

}  // namespace wb
