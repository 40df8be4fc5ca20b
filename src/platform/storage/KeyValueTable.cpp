#include "platform/storage/KeyValueTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace wb {

namespace {

int ClampToInt(const int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

const KeyValueTable::Value* KeyValueTable::Find(const std::string_view key) const {
    for (const Entry& e : list)
        if (e.key == key) return &e.value;
    return nullptr;
}

std::string KeyValueTable::GetString(const std::string_view key, const std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

int KeyValueTable::GetInt(const std::string_view key, const int defaultValue) const {
    const Value* value = Find(key);
    const auto* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

KeyValueTable::Entry* KeyValueTable::FindEntry(const std::string_view key) {
    for (Entry& e : list)
        if (e.key == key) return &e;
    return nullptr;
}

bool KeyValueTable::SetString(const std::string_view key, const std::string_view value) {
    if (Entry* e = FindEntry(key)) {
        if (const auto* held = std::get_if<std::string>(&e->value); held && *held == value) return false;
        e->value = std::string(value);
        return true;
    }
    list.push_back({std::string(key), std::string(value)});
    return true;
}

bool KeyValueTable::SetInt(const std::string_view key, const int value) {
    if (Entry* e = FindEntry(key)) {
        if (const auto* held = std::get_if<int>(&e->value); held && *held == value) return false;
        e->value = value;
        return true;
    }
    list.push_back({std::string(key), value});
    return true;
}

bool KeyValueTable::Erase(const std::string_view key) {
    const auto found = std::find_if(list.begin(), list.end(), [key](const Entry& e) { return e.key == key; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool KeyValueTable::Clear() {
    if (list.empty()) return false;
    list.clear();
    return true;
}

std::string KeyValueTable::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const Entry& e : list) {
        if (const auto* text = std::get_if<std::string>(&e.value))
            json[e.key] = *text;
        else
            json[e.key] = std::get<int>(e.value);
    }
    // Replacing bad bytes instead of throwing: a store write must not abort where exceptions are off.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool KeyValueTable::FromJson(const std::string_view text, KeyValueTable& table, std::string& error) {
    const auto json = nlohmann::ordered_json::parse(text.data(), text.data() + text.size(), nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    KeyValueTable read;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            read.SetString(key, value.get_ref<const std::string&>());
        } else if (value.is_number_unsigned()) {
            const uint64_t big = value.get<uint64_t>();
            read.SetInt(key, big > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                 ? std::numeric_limits<int>::max()
                                 : static_cast<int>(big));
        } else if (value.is_number_integer()) {
            read.SetInt(key, ClampToInt(value.get<int64_t>()));
        } else {
            error = "the value of \"" + key + "\" is " + value.type_name() + ", not a string or an integer";
            return false;
        }
    }
    table = std::move(read);
    return true;
}

}  // namespace wb
