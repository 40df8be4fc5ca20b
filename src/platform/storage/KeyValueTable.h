#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace wb {

// The values of a key-value store in the order their keys were first set, and their JSON text form: one
// object mapping each key to its value, strings as JSON strings and integers as JSON integers. Shared by
// the memory, file and browser stores so that all of them read and write the same form.
class KeyValueTable {
public:
    using Value = std::variant<std::string, int>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Null when the key holds no value.
    const Value* Find(std::string_view key) const;
    // The default when the key is missing or holds the other type.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    // Each returns whether the table changed.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool Erase(std::string_view key);
    bool Clear();

    const std::vector<Entry>& entries() const { return list; }
    bool empty() const { return list.empty(); }

    // Compact JSON, e.g. {"a":"x","b":3}. Bytes that are not UTF-8 are written as U+FFFD.
    std::string ToJson() const;
    // Reads the JSON form; a key given twice keeps its first place and its last value. Integers beyond 32
    // bits are clamped. On failure `table` is left alone and `error` says what was wrong; no exception is
    // thrown, so it works where exceptions are off.
    static bool FromJson(std::string_view text, KeyValueTable& table, std::string& error);

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    Entry* FindEntry(std::string_view key);
    Entry& Add(std::string_view key, Value value);

    std::vector<Entry> list;
    // Where each key is in `list`: a lookup must not scan, or opening a store of many keys takes time
    // that grows with their square.
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> positions;
};

}  // namespace wb
