#include "backends/web/LocalStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

// clang-format off: JavaScript inside
// A malloc'd UTF-8 copy of the item, or 0 when there is none or storage is refused.
EM_JS(char*, wingbound_local_storage_get, (const char* name), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(name));
        if (text == null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, wingbound_local_storage_set, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (error) {
        return 0;
    }
});
// clang-format on

namespace wb {

std::optional<std::string> LocalStorage::Read(const std::string_view name) const {
    char* copy = wingbound_local_storage_get(std::string(name).c_str());
    if (copy == nullptr) return std::nullopt;
    std::string text(copy);
    std::free(copy);
    return text;
}

bool LocalStorage::Write(const std::string_view name, const std::string_view text) {
    return wingbound_local_storage_set(std::string(name).c_str(), std::string(text).c_str()) != 0;
}

}  // namespace wb
