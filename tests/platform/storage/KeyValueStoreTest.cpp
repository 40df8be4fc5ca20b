/*
 * Builds a memory store and a file store through a factory and puts both through the same checks
 * on defaults, overwriting, value types, deletion and key matching. The factory is the test
 * parameter; the fixture calls it with a fresh temporary folder before the test body runs, and the
 * bodies touch the result only through the KeyValueStore interface. Another backend joins by
 * adding a factory to the list at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/FileKeyValueStore.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/TempFolder.h"

// The behaviour every store promises, run against each backend.
namespace {

struct StoreFactory {
    const char* name = "";
    std::function<std::unique_ptr<wb::KeyValueStore>(const std::filesystem::path&)> make;
};

class StorageContract : public ::testing::TestWithParam<StoreFactory> {
protected:
    wb::testing::TempFolder temp;
    // Must stay below temp: members are built in the order declared, so the folder exists when the
    // factory gets its path, and destroyed in reverse, so the store is gone before its folder is
    // removed.
    std::unique_ptr<wb::KeyValueStore> store = GetParam().make(temp.path());
};

TEST_P(StorageContract, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(store->HasKey("PlayerData"));
    EXPECT_EQ(store->GetString("PlayerData"), "");
    EXPECT_EQ(store->GetString("PlayerData", "{}"), "{}");
    EXPECT_EQ(store->GetInt("Muted"), 0);
    EXPECT_EQ(store->GetInt("Muted", 7), 7);
}

TEST_P(StorageContract, ValuesReadBackAndOverwrite) {
    store->SetString("PlayerData", "{\"level\":3}");
    store->SetInt("Muted", 1);
    EXPECT_TRUE(store->HasKey("PlayerData"));
    EXPECT_EQ(store->GetString("PlayerData"), "{\"level\":3}");
    EXPECT_EQ(store->GetInt("Muted"), 1);

    store->SetInt("Muted", 0);
    store->SetString("PlayerData", "");
    // The default 5 differs from the stored 0, so a store that took zero for a missing value would
    // answer 5 and fail here.
    EXPECT_EQ(store->GetInt("Muted", 5), 0);
    EXPECT_TRUE(store->HasKey("PlayerData")) << "an empty string is a value, not a missing key";
    EXPECT_EQ(store->GetString("PlayerData", "default"), "");
}

TEST_P(StorageContract, ReadingTheOtherTypeGivesTheDefault) {
    store->SetString("name", "12");
    store->SetInt("count", 3);
    // The text "12" is not parsed as a number: reading it as an integer gives the caller's
    // default, -1, and not 12.
    EXPECT_EQ(store->GetInt("name", -1), -1);
    EXPECT_EQ(store->GetString("count", "none"), "none");

    // Setting with the other type replaces the value and its type.
    store->SetInt("name", 4);
    EXPECT_EQ(store->GetInt("name", -1), 4);
    EXPECT_EQ(store->GetString("name", "none"), "none");
}

TEST_P(StorageContract, DeleteKeyAndDeleteAll) {
    store->SetString("PlayerData", "x");
    store->SetInt("Muted", 1);
    store->SetInt("other", 2);

    store->DeleteKey("other");
    // Deleting a key that was never set must pass quietly and leave the other keys alone.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("other"));
    EXPECT_EQ(store->GetInt("other", 9), 9);
    EXPECT_TRUE(store->HasKey("Muted"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("PlayerData"));
    EXPECT_FALSE(store->HasKey("Muted"));
    EXPECT_EQ(store->GetInt("Muted"), 0);

    store->SetInt("Muted", 1);
    EXPECT_EQ(store->GetInt("Muted"), 1) << "the store is usable after DeleteAll";
}

TEST_P(StorageContract, KeysAreComparedExactly) {
    store->SetInt("Muted", 1);
    EXPECT_FALSE(store->HasKey("muted"));
    EXPECT_FALSE(store->HasKey("Muted "));
    EXPECT_FALSE(store->HasKey("Mute"));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, StorageContract,
    ::testing::Values(StoreFactory{"Memory",
                                   [](const std::filesystem::path&) -> std::unique_ptr<wb::KeyValueStore> {
                                       return std::make_unique<wb::MemoryKeyValueStore>();
                                   }},
                      StoreFactory{
                          "File",
                          [](const std::filesystem::path& folder) -> std::unique_ptr<wb::KeyValueStore> {
                              return std::make_unique<wb::FileKeyValueStore>(folder);
                          }}),
    [](const ::testing::TestParamInfo<StoreFactory>& info) { return std::string(info.param.name); });

}  // namespace
