#include "platform/storage/KeyValueTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace wb {

namespace {

using Json = nlohmann::json;

int ClampToInt(const int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void AppendJsonString(std::string& out, const std::string& text) {
    // Replacing bad bytes instead of throwing: a store write must not abort where exceptions are off.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads the store's JSON form event by event straight into a table. A parsed document would cost more:
// the ordered JSON object finds each member by a scan, so a store of many keys would load in time that
// grows with their square. The whole text is always read, so that broken JSON is reported as such even
// when a value before the break is of the wrong type.
class TableReader {
public:
    // The names nlohmann's event interface asks for.
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit TableReader(KeyValueTable& into) : table(into) {}

    bool null() { return Refuse("null"); }
    bool boolean(bool /*value*/) { return Refuse("boolean"); }
    bool number_integer(const number_integer_t value) {
        if (!IsValue()) return Refuse("number");
        table.SetInt(member, ClampToInt(value));
        return true;
    }
    bool number_unsigned(const number_unsigned_t value) {
        if (!IsValue()) return Refuse("number");
        constexpr auto highest = static_cast<uint64_t>(std::numeric_limits<int>::max());
        table.SetInt(member, value > highest ? std::numeric_limits<int>::max() : static_cast<int>(value));
        return true;
    }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) { return Refuse("number"); }
    bool string(string_t& value) {
        if (!IsValue()) return Refuse("string");
        table.SetString(member, value);
        return true;
    }
    bool binary(binary_t& /*value*/) { return Refuse("binary"); }
    bool start_object(size_t /*members*/) {
        if (depth == 0 && !refused) {
            ++depth;
            return true;
        }
        Refuse("object");
        ++depth;
        return true;
    }
    bool key(string_t& name) {
        if (depth == 1) member = std::move(name);
        return true;
    }
    bool end_object() {
        --depth;
        return true;
    }
    bool start_array(size_t /*elements*/) {
        Refuse("array");
        ++depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    bool parse_error(size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception&) {
        problem = "not valid JSON";
        return false;
    }

    const std::string& error() const { return problem; }

private:
    // A scalar right inside the top-level object, where a store value belongs.
    bool IsValue() const { return depth == 1 && !refused; }

    // Notes the first value of the wrong kind and reads on.
    bool Refuse(const char* type) {
        if (refused) return true;
        refused = true;
        if (depth == 0)
            problem = "not a JSON object";
        else
            problem = "the value of \"" + member + "\" is " + type + ", not a string or an integer";
        return true;
    }

    KeyValueTable& table;
    std::string member;
    std::string problem;
    int depth = 0;
    bool refused = false;
};

}  // namespace

const KeyValueTable::Value* KeyValueTable::Find(const std::string_view key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &list[found->second].value;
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
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &list[found->second];
}

KeyValueTable::Entry& KeyValueTable::Add(const std::string_view key, Value value) {
    positions.emplace(std::string(key), list.size());
    return list.emplace_back(Entry{std::string(key), std::move(value)});
}

bool KeyValueTable::SetString(const std::string_view key, const std::string_view value) {
    if (Entry* e = FindEntry(key)) {
        if (const auto* held = std::get_if<std::string>(&e->value); held && *held == value) return false;
        e->value = std::string(value);
        return true;
    }
    Add(key, std::string(value));
    return true;
}

bool KeyValueTable::SetInt(const std::string_view key, const int value) {
    if (Entry* e = FindEntry(key)) {
        if (const auto* held = std::get_if<int>(&e->value); held && *held == value) return false;
        e->value = value;
        return true;
    }
    Add(key, value);
    return true;
}

bool KeyValueTable::Erase(const std::string_view key) {
    const auto found = positions.find(key);
    if (found == positions.end()) return false;
    const size_t at = found->second;
    positions.erase(found);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    for (size_t i = at; i < list.size(); ++i) positions.find(list[i].key)->second = i;
    return true;
}

bool KeyValueTable::Clear() {
    if (list.empty()) return false;
    list.clear();
    positions.clear();
    return true;
}

std::string KeyValueTable::ToJson() const {
    std::string out = "{";
    for (const Entry& e : list) {
        if (out.size() > 1) out += ',';
        AppendJsonString(out, e.key);
        out += ':';
        if (const auto* text = std::get_if<std::string>(&e.value))
            AppendJsonString(out, *text);
        else
            out += std::to_string(std::get<int>(e.value));
    }
    out += '}';
    return out;
}

bool KeyValueTable::FromJson(const std::string_view text, KeyValueTable& table, std::string& error) {
    // The parser takes a zero byte for the end of the text, but JSON has none outside strings and only
    // escaped ones inside: a text with one is not JSON, whatever comes before it.
    if (text.find('\0') != std::string_view::npos) {
        error = "not valid JSON";
        return false;
    }
    KeyValueTable read;
    TableReader reader(read);
    Json::sax_parse(text.data(), text.data() + text.size(), &reader);
    if (!reader.error().empty()) {
        error = reader.error();
        return false;
    }
    table = std::move(read);
    return true;
}

}  // namespace wb
