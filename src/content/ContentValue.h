#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

class ContentObject;

// One value of a content file, read with its expectation: every accessor checks the JSON type and range
// and otherwise throws a ContentError naming the file, this value's JSON pointer and what was expected. A
// member that is absent is a "missing" value, so the message can still say what belonged there.
class ContentValue {
public:
    // `json` null stands for a missing member. The file name must outlive the value.
    ContentValue(const std::string& file, const nlohmann::json* json, std::string path);

    const std::string& file() const { return *fileName; }
    // The JSON pointer, "" for the whole file.
    const std::string& path() const { return pointer; }
    bool isMissing() const { return json == nullptr; }
    const nlohmann::json& raw() const { return *json; }

    // Stops the load at this value: "expected <what>" (or "missing; expected <what>").
    [[noreturn]] void Expected(const std::string& what) const;
    // Stops the load at this value with a message of its own (cross-checks).
    [[noreturn]] void Fail(const std::string& message) const;

    // Any integer; for indices that a cross-check then tests against their list.
    int Int() const;
    // Counts and amounts carry the largest value the game can hold, which the message names.
    int PositiveInt(int max) const;
    int NonNegativeInt(int max) const;
    float PositiveNumber(float max) const;
    float NonNegativeNumber(float max) const;
    float NumberFrom(float min, float max) const;
    bool Bool() const;
    // A string with at least one character.
    std::string Name() const;
    // Three or four numbers from 0 to 1 (alpha 1 when left out).
    Color ColorValue() const;
    // Three numbers, each from `min` to `max`.
    Vector3 VectorFrom(float min, float max) const;
    std::vector<ContentValue> Array(size_t minCount = 0) const;
    std::vector<ContentValue> ArrayOfSize(size_t minCount, size_t maxCount) const;
    ContentObject Object() const;

    // One of the given names, as its value.
    template <typename E>
    E OneOf(std::initializer_list<std::pair<std::string_view, E>> names) const {
        if (json && json->is_string()) {
            const std::string& text = json->get_ref<const std::string&>();
            for (const auto& [name, value] : names)
                if (name == text) return value;
        }
        std::string list;
        for (const auto& entry : names)
            list += (list.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
        Expected("one of " + list);
    }

    // The pointer of a member or element below this value.
    std::string ChildPath(std::string_view key) const;
    std::string ChildPath(size_t index) const;

private:
    const std::string* fileName;
    const nlohmann::json* json;
    std::string pointer;
};

}  // namespace wb
