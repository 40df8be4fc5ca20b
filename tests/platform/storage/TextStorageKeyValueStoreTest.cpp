/*
 * Tests the store that keeps all its values as one JSON text under a single name in a TextStorage.
 * The fixture owns the texts and Open() puts a new store on them, so a test can close one store,
 * open another and look straight at what was written. Whether writes are refused before or after
 * opening decides which failure is met: a bad record that can't be kept aside, or a save that does
 * not go through.
 */
#include "platform/storage/TextStorageKeyValueStore.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace wb {
namespace {

// The browser's localStorage in miniature: texts by name, shared by the stores a test opens on it, with a
// switch that makes it refuse writes (a full or switched-off storage).
struct Shelf {
    // The transparent std::less<> lets find() take a string_view as it is, without building a
    // std::string first.
    std::map<std::string, std::string, std::less<>> texts;
    bool refuseWrites = false;
};

class ShelfStorage : public TextStorage {
public:
    explicit ShelfStorage(Shelf& shelf) : shelf(shelf) {}
    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = shelf.texts.find(name);
        if (found == shelf.texts.end()) return std::nullopt;
        return found->second;
    }
    bool Write(std::string_view name, std::string_view text) override {
        if (shelf.refuseWrites) return false;
        shelf.texts[std::string(name)] = std::string(text);
        return true;
    }

private:
    // Held by reference so that the texts outlast the store that owns this object; the Shelf must
    // outlive both.
    Shelf& shelf;
};

constexpr const char* kName = "wingbound.store";

class StorageTextStore : public ::testing::Test {
protected:
    std::unique_ptr<TextStorageKeyValueStore> Open() {
        return std::make_unique<TextStorageKeyValueStore>(std::make_unique<ShelfStorage>(shelf), kName);
    }
    Shelf shelf;
};

TEST_F(StorageTextStore, ValuesSurviveReopeningInTheFileStoresForm) {
    {
        auto store = Open();
        store->SetString("PlayerData", "{\"playerLevel\":3}");
        store->SetInt("Muted", 1);
    }
    EXPECT_EQ(shelf.texts.at(kName), R"({"PlayerData":"{\"playerLevel\":3}","Muted":1})");
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("PlayerData"), "{\"playerLevel\":3}");
    EXPECT_EQ(reopened->GetInt("Muted"), 1);
    reopened->DeleteAll();
    EXPECT_EQ(shelf.texts.at(kName), "{}");
}

TEST_F(StorageTextStore, AnUnreadableRecordIsKeptAsideNeverLost) {
    shelf.texts[kName] = "{\"PlayerData\": trunc";
    // Number 1 is taken, so the bad record has to go to .corrupt-2 and leave the older copy as it
    // was.
    shelf.texts[std::string(kName) + ".corrupt-1"] = "an older one";
    auto store = Open();
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(store->HasKey("PlayerData"));
    EXPECT_EQ(shelf.texts.at(std::string(kName) + ".corrupt-1"), "an older one");
    EXPECT_EQ(shelf.texts.at(std::string(kName) + ".corrupt-2"), "{\"PlayerData\": trunc");
    store->SetInt("Muted", 0);
    EXPECT_EQ(shelf.texts.at(kName), "{\"Muted\":0}");
}

TEST_F(StorageTextStore, WhenTheRecordCannotBeKeptAsideNothingOverwritesIt) {
    shelf.texts[kName] = "not json";
    // Set before Open(), because the store tries to copy the bad record aside while it is being
    // opened.
    shelf.refuseWrites = true;
    auto store = Open();
    EXPECT_FALSE(store->isPersistent());
    // Writes would work again from here, yet the store must stay in memory only: a save now would
    // replace the sole copy of the unreadable record.
    shelf.refuseWrites = false;
    store->SetInt("Muted", 1);
    EXPECT_EQ(store->GetInt("Muted"), 1) << "play goes on in memory";
    EXPECT_EQ(shelf.texts.at(kName), "not json");
}

TEST_F(StorageTextStore, ARefusedWriteIsCaughtUpByTheNextCall) {
    auto store = Open();
    shelf.refuseWrites = true;
    store->SetInt("Muted", 1);
    EXPECT_FALSE(shelf.texts.count(kName));
    shelf.refuseWrites = false;
    store->SetInt("Muted", 1);  // the same value: still written, to catch up
    EXPECT_EQ(shelf.texts.at(kName), "{\"Muted\":1}");
}

}  // namespace
}  // namespace wb
