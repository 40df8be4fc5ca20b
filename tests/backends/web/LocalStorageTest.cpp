// The browser's storage exists only in the web build; node runs this suite with a stand-in for it.
#ifdef __EMSCRIPTEN__

#include "backends/web/LocalStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/storage/TextStorageKeyValueStore.h"

// clang-format off
// JavaScript inside. A page's localStorage in miniature, put where the game looks for it.
EM_JS(void, wingbound_test_storage_install, (), {
    const items = new Map();
    globalThis.window = globalThis.window || {};
    window.localStorage = {
        getItem: function(name) { return items.has(name) ? items.get(name) : null; },
        setItem: function(name, text) { items.set(name, String(text)); }
    };
});

EM_JS(void, wingbound_test_storage_remove, (), { delete window.localStorage; });

// Stores the value of a JavaScript expression, so that a test can write any text a page could.
EM_JS(void, wingbound_test_storage_set, (const char* name, const char* expression), {
    window.localStorage.setItem(UTF8ToString(name), eval(UTF8ToString(expression)));
});

EM_JS(int, wingbound_test_storage_length, (const char* name), {
    return window.localStorage.getItem(UTF8ToString(name)).length;
});
// clang-format on

namespace wb {
namespace {

class BackendsLocalStorage : public ::testing::Test {
protected:
    void SetUp() override { wingbound_test_storage_install(); }
    void TearDown() override { wingbound_test_storage_remove(); }
};

TEST_F(BackendsLocalStorage, TextsGoInAndComeOutWhole) {
    LocalStorage storage;
    EXPECT_FALSE(storage.Read("missing").has_value());
    const std::string texts[] = {"", "plain", "\xc3\x9cn\xc3\xaf \xe2\x82\xac", std::string("a\0b\0", 4)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(storage.Write("item", text));
        EXPECT_EQ(storage.Read("item"), text);
    }
    EXPECT_EQ(wingbound_test_storage_length("item"), 4) << "the zero bytes are characters of the stored text";
}

// A stored record with a U+0000 in it is not read as the JSON before it: it is unreadable, and kept
// aside whole, the part after the U+0000 included.
TEST_F(BackendsLocalStorage, ARecordWithAZeroCharacterIsKeptAsideWhole) {
    wingbound_test_storage_set("wingbound.store",
                               R"('{"Muted":1}' + String.fromCharCode(0) + 'and the rest')");
    ::testing::internal::CaptureStderr();
    TextStorageKeyValueStore store(std::make_unique<LocalStorage>(), "wingbound.store");
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.HasKey("Muted"));
    EXPECT_EQ(LocalStorage().Read("wingbound.store.corrupt-1"),
              std::string("{\"Muted\":1}\0and the rest", 24));
}

}  // namespace
}  // namespace wb

#endif
