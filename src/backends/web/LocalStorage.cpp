#include "backends/web/LocalStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

// clang-format off: JavaScript inside
// A malloc'd UTF-8 copy of the item and its length in bytes, or 0 when there is none or storage is refused.
// The length is passed because a text may hold U+0000, which is a zero byte in UTF-8.
EM_JS(char*, wingbound_local_storage_get, (const char* name, int* length), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(name));
        if (text == null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        HEAP32[length >> 2] = size - 1;
        return copy;
    } catch (error) {
        return 0;
    }
});

EM_JS(int, wingbound_local_storage_set, (const char* name, const char* text, int length), {
    try {
        // UTF8ToString stops at a zero byte, so the text is decoded piece by piece between them.
        let value = "";
        const end = text + length;
        for (let at = text;;) {
            let stop = at;
            while (stop < end && HEAPU8[stop] != 0) ++stop;
            value += UTF8ToString(at, stop - at);
            if (stop >= end) break;
            value += String.fromCharCode(0);
            at = stop + 1;
        }
        window.localStorage.setItem(UTF8ToString(name), value);
        return 1;
    } catch (error) {
        return 0;
    }
});
// clang-format on

namespace wb {

std::optional<std::string> LocalStorage::Read(const std::string_view name) const {
    int length = 0;
    char* copy = wingbound_local_storage_get(std::string(name).c_str(), &length);
    if (copy == nullptr) return std::nullopt;
    std::string text(copy, static_cast<size_t>(length));
    std::free(copy);
    return text;
}

bool LocalStorage::Write(const std::string_view name, const std::string_view text) {
    return wingbound_local_storage_set(std::string(name).c_str(), text.data(),
                                       static_cast<int>(text.size())) != 0;
}

}  // namespace wb
