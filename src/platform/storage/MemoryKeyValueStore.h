#pragma once

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeyValueTable.h"

namespace wb {

// Keeps the values in memory only: the engine's default, and the store of tests. Stores that persist the
// same table (a file, the browser's storage) build on it and write in Written().
class MemoryKeyValueStore : public KeyValueStore {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const KeyValueTable& table() const { return values; }

protected:
    // After every Set or Delete; `changed` is false when the call left the table as it was.
    virtual void Written(bool /*changed*/) {}

    KeyValueTable values;
};

}  // namespace wb
