#pragma once

#include "platform/storage/KeyValueStore.h"

namespace wb {

// Placeholder until the storage backends land.
class MemoryKeyValueStore : public KeyValueStore {
public:
    std::string GetString(std::string_view, std::string_view d = "") const override { return std::string(d); }
    void SetString(std::string_view, std::string_view) override {}
    int GetInt(std::string_view, int d = 0) const override { return d; }
    void SetInt(std::string_view, int) override {}
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
};

}  // namespace wb
