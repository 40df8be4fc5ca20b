/*
 * Turns nodes of a parsed JSON document into typed C++ values, or throws a ContentError that says
 * where and why. The typed accessors share one shape: convert the node, test its range, return it,
 * and otherwise fall through to Expected, which never returns. Array hands out child values that
 * point into the same document and share the same file name, so both must outlive them. ChildPath
 * extends the pointer at each step down, which is how a message finds its place.
 */
#include "content/ContentValue.h"

#include <cmath>
#include <limits>
#include <optional>

#include "content/ContentError.h"
#include "content/ContentObject.h"

namespace wb {

namespace {

// JSON pointer escaping: "~" becomes "~0", "/" becomes "~1".
std::string EscapePointerToken(const std::string_view key) {
    // Built in one pass, so the "~" that an escape brings in is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    std::string token;
    for (const char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

std::string FormatNumber(const float value) {
    std::string text = std::to_string(value);
    // "0.500000" reads better as "0.5" in a message.
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point ended the loop above, so zeros of the whole part survive: 10 goes from "10.000000"
    // to "10." and then "10".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The value as a whole number, if it is one and fits 64 bits.
std::optional<int64_t> IntegerOf(const nlohmann::json* json) {
    // A number written as 3.0 is stored as a float and is refused here, even though its value is
    // whole.
    if (!json || !json->is_number_integer()) return std::nullopt;
    // Converting a larger unsigned value to int64_t would wrap: 18446744073709551615 would come
    // out as -1 and pass Int.
    if (json->is_number_unsigned() &&
        json->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return std::nullopt;
    return json->get<int64_t>();
}

// The value as a float, if it is a number a float holds. Bounds are then compared in float, so an
// authored 0.05 meets a bound written as 0.05f.
std::optional<float> FloatOf(const nlohmann::json* json) {
    if (!json || !json->is_number()) return std::nullopt;
    const double value = json->get<double>();
    // Tested before the cast, because narrowing a double beyond float's range is undefined; 1e39
    // stops here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace

ContentValue::ContentValue(const std::string& file, const nlohmann::json* json, std::string path)
    : fileName(&file),
      json(json),
      pointer(std::move(path)) {}

void ContentValue::Expected(const std::string& what) const {
    throw ContentError(*fileName, pointer, (json ? "expected " : "missing; expected ") + what);
}

void ContentValue::Fail(const std::string& message) const { throw ContentError(*fileName, pointer, message); }

int ContentValue::Int() const {
    // The comparison is made in 64 bits before narrowing, so 2147483648 is refused instead of
    // wrapping to a negative int.
    if (const std::optional<int64_t> value = IntegerOf(json);
        value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    Expected("an integer");
}

int ContentValue::PositiveInt(const int max) const {
    if (const std::optional<int64_t> value = IntegerOf(json); value && *value > 0 && *value <= max)
        return static_cast<int>(*value);
    Expected("a positive integer up to " + std::to_string(max));
}

int ContentValue::NonNegativeInt(const int max) const {
    if (const std::optional<int64_t> value = IntegerOf(json); value && *value >= 0 && *value <= max)
        return static_cast<int>(*value);
    Expected("a non-negative integer up to " + std::to_string(max));
}

float ContentValue::PositiveNumber(const float max) const {
    // The test sees the rounded float, so a number too small for one, such as 1e-60, has become 0
    // and is refused.
    if (const std::optional<float> value = FloatOf(json); value && *value > 0.0f && *value <= max)
        return *value;
    Expected("a positive number up to " + FormatNumber(max));
}

float ContentValue::NonNegativeNumber(const float max) const {
    if (const std::optional<float> value = FloatOf(json); value && *value >= 0.0f && *value <= max)
        return *value;
    Expected("a non-negative number up to " + FormatNumber(max));
}

float ContentValue::NumberFrom(const float min, const float max) const {
    if (const std::optional<float> value = FloatOf(json); value && *value >= min && *value <= max)
        return *value;
    Expected("a number from " + FormatNumber(min) + " to " + FormatNumber(max));
}

bool ContentValue::Bool() const {
    if (json && json->is_boolean()) return json->get<bool>();
    Expected("true or false");
}

std::string ContentValue::Name() const {
    // The type is checked first because get_ref throws the JSON library's own exception on a
    // mismatch, which would carry no file or pointer.
    if (json && json->is_string() && !json->get_ref<const std::string&>().empty())
        return json->get<std::string>();
    Expected("a non-empty string");
}

Color ContentValue::ColorValue() const {
    if (json && json->is_array() && (json->size() == 3 || json->size() == 4)) {
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        bool valid = true;
        for (size_t i = 0; i < json->size(); ++i) {
            const nlohmann::json& channel = (*json)[i];
            // Compared as double, unlike the accessors that go through FloatOf: 1.00000001 is
            // refused although it would round to 1.0f.
            if (!channel.is_number() || channel.get<double>() < 0.0 || channel.get<double>() > 1.0) {
                valid = false;
                break;
            }
            channels[i] = channel.get<float>();
        }
        if (valid) return {channels[0], channels[1], channels[2], channels[3]};
    }
    Expected("a colour: an array of 3 or 4 numbers from 0 to 1");
}

Vector3 ContentValue::VectorFrom(const float min, const float max) const {
    if (json && json->is_array() && json->size() == 3) {
        float axes[3] = {};
        bool valid = true;
        // The first bad axis ends the loop, and the error then names the whole array, not that
        // element.
        for (size_t i = 0; i < 3 && valid; ++i) {
            const std::optional<float> axis = FloatOf(&(*json)[i]);
            valid = axis && *axis >= min && *axis <= max;
            if (valid) axes[i] = *axis;
        }
        if (valid) return {axes[0], axes[1], axes[2]};
    }
    Expected("an array of 3 numbers from " + FormatNumber(min) + " to " + FormatNumber(max));
}

std::vector<ContentValue> ContentValue::Array(const size_t minCount) const {
    if (json && json->is_array() && json->size() >= minCount) {
        std::vector<ContentValue> elements;
        elements.reserve(json->size());
        // Each element gets its index as the last pointer token, so the third one under "/a"
        // reports itself as "/a/2".
        for (size_t i = 0; i < json->size(); ++i) elements.emplace_back(*fileName, &(*json)[i], ChildPath(i));
        return elements;
    }
    if (minCount == 0) Expected("an array");
    Expected(minCount == 1 ? std::string("a non-empty array")
                           : "an array of at least " + std::to_string(minCount) + " elements");
}

std::vector<ContentValue> ContentValue::ArrayOfSize(const size_t minCount, const size_t maxCount) const {
    // Both bounds are checked here so that the message can name them; Array() with its default
    // minimum of 0 then cannot fail.
    if (json && json->is_array() && json->size() >= minCount && json->size() <= maxCount) return Array();
    Expected("an array of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " elements");
}

ContentObject ContentValue::Object() const { return ContentObject(*this); }

// Only the new key is escaped, since the pointer so far already is. The whole file has the pointer
// "", so its member "a" becomes "/a".
std::string ContentValue::ChildPath(const std::string_view key) const {
    return pointer + "/" + EscapePointerToken(key);
}

std::string ContentValue::ChildPath(const size_t index) const {
    return pointer + "/" + std::to_string(index);
}

}  // namespace wb
