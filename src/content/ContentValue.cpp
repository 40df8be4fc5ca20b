#include "content/ContentValue.h"

#include <cmath>
#include <limits>

#include "content/ContentError.h"
#include "content/ContentObject.h"

namespace wb {

namespace {

// JSON pointer escaping: "~" becomes "~0", "/" becomes "~1".
std::string EscapePointerToken(const std::string_view key) {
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
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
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
    if (json && json->is_number_integer()) {
        if (json->is_number_unsigned()) {
            const auto value = json->get<uint64_t>();
            if (value <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(value);
        } else {
            const auto value = json->get<int64_t>();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                return static_cast<int>(value);
        }
    }
    Expected("an integer");
}

int ContentValue::PositiveInt() const {
    if (json && json->is_number_integer() && json->get<int64_t>() > 0 &&
        json->get<int64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(json->get<int64_t>());
    Expected("a positive integer");
}

int ContentValue::NonNegativeInt() const {
    if (json && json->is_number_integer() && json->get<int64_t>() >= 0 &&
        json->get<int64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(json->get<int64_t>());
    Expected("a non-negative integer");
}

float ContentValue::Number() const {
    if (json && json->is_number()) {
        const double value = json->get<double>();
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
            return static_cast<float>(value);
    }
    Expected("a number");
}

float ContentValue::PositiveNumber() const {
    if (json && json->is_number()) {
        const double value = json->get<double>();
        if (value > 0.0 && value <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    }
    Expected("a positive number");
}

float ContentValue::NonNegativeNumber() const {
    if (json && json->is_number()) {
        const double value = json->get<double>();
        if (value >= 0.0 && value <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    }
    Expected("a non-negative number");
}

float ContentValue::NumberFrom(const float min, const float max) const {
    if (json && json->is_number()) {
        const double value = json->get<double>();
        if (value >= min && value <= max) return static_cast<float>(value);
    }
    Expected("a number from " + FormatNumber(min) + " to " + FormatNumber(max));
}

bool ContentValue::Bool() const {
    if (json && json->is_boolean()) return json->get<bool>();
    Expected("true or false");
}

std::string ContentValue::Name() const {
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

Vector3 ContentValue::VectorValue() const {
    if (json && json->is_array() && json->size() == 3) {
        float axes[3] = {};
        bool valid = true;
        for (size_t i = 0; i < 3; ++i) {
            const nlohmann::json& axis = (*json)[i];
            if (!axis.is_number() || !std::isfinite(axis.get<double>()) ||
                std::fabs(axis.get<double>()) > std::numeric_limits<float>::max()) {
                valid = false;
                break;
            }
            axes[i] = axis.get<float>();
        }
        if (valid) return {axes[0], axes[1], axes[2]};
    }
    Expected("an array of 3 numbers");
}

std::vector<ContentValue> ContentValue::Array(const size_t minCount) const {
    if (json && json->is_array() && json->size() >= minCount) {
        std::vector<ContentValue> elements;
        elements.reserve(json->size());
        for (size_t i = 0; i < json->size(); ++i) elements.emplace_back(*fileName, &(*json)[i], ChildPath(i));
        return elements;
    }
    if (minCount == 0) Expected("an array");
    Expected(minCount == 1 ? std::string("a non-empty array")
                           : "an array of at least " + std::to_string(minCount) + " elements");
}

std::vector<ContentValue> ContentValue::ArrayOfSize(const size_t minCount, const size_t maxCount) const {
    if (json && json->is_array() && json->size() >= minCount && json->size() <= maxCount) return Array();
    Expected("an array of " + std::to_string(minCount) + " to " + std::to_string(maxCount) + " elements");
}

ContentObject ContentValue::Object() const { return ContentObject(*this); }

std::string ContentValue::ChildPath(const std::string_view key) const {
    return pointer + "/" + EscapePointerToken(key);
}

std::string ContentValue::ChildPath(const size_t index) const {
    return pointer + "/" + std::to_string(index);
}

}  // namespace wb
