#pragma once

#include <string>
#include <string_view>

namespace wb {

// Strings and integers under string keys; every write is durable when the call returns. A key holds one
// value of one type: setting it again, with either type, replaces it. Reading a key that holds the other
// type, or no value, returns the default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace wb
