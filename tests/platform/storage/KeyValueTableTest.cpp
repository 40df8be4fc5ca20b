#include "platform/storage/KeyValueTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace wb {
namespace {

std::vector<std::string> Keys(const KeyValueTable& table) {
    std::vector<std::string> keys;
    for (const KeyValueTable::Entry& e : table.entries()) keys.push_back(e.key);
    return keys;
}

KeyValueTable Read(const std::string& text) {
    KeyValueTable table;
    std::string error;
    EXPECT_TRUE(KeyValueTable::FromJson(text, table, error)) << error;
    return table;
}

// A key written twice (a hand edit, another program) reads as one key: its first place, its last value.
TEST(StorageKeyValueTable, RepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    const KeyValueTable table = Read(R"({"a":"first","b":2,"a":"last","c":3,"b":"now text"})");
    EXPECT_EQ(Keys(table), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.GetString("a", ""), "last");
    EXPECT_EQ(table.GetString("b", ""), "now text");
    EXPECT_EQ(table.ToJson(), R"({"a":"last","b":"now text","c":3})");
}

// Many keys read back in their stored order, and every one is still found by name after keys are removed
// from the middle, the front and the end.
TEST(StorageKeyValueTable, ManyKeysKeepTheirOrderAndAreFoundAfterErasures) {
    constexpr int kKeys = 3000;
    KeyValueTable written;
    for (int i = kKeys - 1; i >= 0; --i) written.SetInt("k" + std::to_string(i), i);
    KeyValueTable table = Read(written.ToJson());
    ASSERT_EQ(Keys(table), Keys(written));

    for (const int gone : {1500, kKeys - 1, 0, 1501}) EXPECT_TRUE(table.Erase("k" + std::to_string(gone)));
    EXPECT_FALSE(table.Erase("k1500"));
    for (int i = 0; i < kKeys; ++i) {
        const bool erased = i == 1500 || i == 1501 || i == 0 || i == kKeys - 1;
        EXPECT_EQ(table.GetInt("k" + std::to_string(i), -1), erased ? -1 : i) << i;
    }
    // Setting a kept key replaces it in place; a removed one comes back last.
    EXPECT_TRUE(table.SetString("k7", "seven"));
    EXPECT_TRUE(table.SetInt("k1500", 5));
    const std::vector<std::string> keys = Keys(table);
    ASSERT_EQ(keys.size(), static_cast<size_t>(kKeys - 3));
    EXPECT_EQ(keys.front(), "k2998");
    EXPECT_EQ(keys.back(), "k1500");
    EXPECT_EQ(table.GetString("k7", ""), "seven");
    const auto at = [&keys](const char* key) {
        return std::find(keys.begin(), keys.end(), key) - keys.begin();
    };
    EXPECT_EQ(at("k7"), at("k8") + 1);

    EXPECT_TRUE(table.Clear());
    EXPECT_EQ(table.Find("k7"), nullptr);
    EXPECT_TRUE(table.SetInt("k7", 1));
    EXPECT_EQ(table.ToJson(), R"({"k7":1})");
}

TEST(StorageKeyValueTable, UnreadableTextsSayWhatIsWrongAndLeaveTheTableAlone) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"a":1,"b")", "not valid JSON"},
        {R"({"a":1.5,"b")", "not valid JSON"},  // broken JSON wins over a wrong value before the break
        {R"({"a":1} {"b":2})", "not valid JSON"},
        {"{\"a\":1}\0{\"b\":2}"sv, "not valid JSON"},  // the parser alone would stop at the zero byte
        {R"([{"a":1}])", "not a JSON object"},
        {"12345", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {R"({"a":1,"b":1.5,"c":true})", R"(the value of "b" is number, not a string or an integer)"},
        {R"({"a":{"x":"y"}})", R"(the value of "a" is object, not a string or an integer)"},
        {R"({"a":[]})", R"(the value of "a" is array, not a string or an integer)"},
        {R"({"a":null})", R"(the value of "a" is null, not a string or an integer)"},
        {R"({"a":false})", R"(the value of "a" is boolean, not a string or an integer)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KeyValueTable table;
        table.SetInt("kept", 1);
        std::string error;
        EXPECT_FALSE(KeyValueTable::FromJson(c.text, table, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(table.ToJson(), R"({"kept":1})");
    }
}

}  // namespace
}  // namespace wb
