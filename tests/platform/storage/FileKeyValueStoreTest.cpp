#include "platform/storage/FileKeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/storage/FillingDisk.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using wb::testing::ReadFile;
using wb::testing::WriteFile;

class StorageFileStore : public ::testing::Test {
protected:
    fs::path file() const { return temp.path() / "store.json"; }
    fs::path backup(const int n) const { return temp.path() / ("store.json.corrupt-" + std::to_string(n)); }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    wb::testing::TempFolder temp;
};

TEST_F(StorageFileStore, ValuesSurviveReopening) {
    const std::string record = "{\"money\":10,\"name\":\"\xc3\x9cn\xc3\xaf \\\"q\\\"\"}\n\ttabs";
    {
        wb::FileKeyValueStore store(temp.path());
        store.SetString("PlayerData", record);
        store.SetInt("Muted", 1);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetString("empty", "");
    }
    const wb::FileKeyValueStore reopened(temp.path());
    EXPECT_EQ(reopened.GetString("PlayerData"), record);
    EXPECT_EQ(reopened.GetInt("Muted"), 1);
    EXPECT_EQ(reopened.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("highest"), INT_MAX);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "default"), "");
}

// After every change the file on disk already holds the whole new state as one JSON object, keys in the
// order first set, and no temporary file is left behind.
TEST_F(StorageFileStore, EveryChangeIsOnDiskAtOnceInItsJsonForm) {
    wb::FileKeyValueStore store(temp.path());
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {"first string", [&] { store.SetString("a", "x"); }, R"({"a":"x"})"},
        {"first integer", [&] { store.SetInt("b", 3); }, R"({"a":"x","b":3})"},
        {"overwrite keeps the place", [&] { store.SetString("a", "y"); }, R"({"a":"y","b":3})"},
        {"type change keeps the place", [&] { store.SetInt("a", -4); }, R"({"a":-4,"b":3})"},
        {"delete", [&] { store.DeleteKey("a"); }, R"({"b":3})"},
        {"set again goes last", [&] { store.SetString("a", "z\"q"); }, R"({"b":3,"a":"z\"q"})"},
        {"delete all", [&] { store.DeleteAll(); }, R"({})"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(ReadFile(file()), step.expected);
        EXPECT_EQ(Listing(), std::vector<std::string>{"store.json"});
    }
}

TEST_F(StorageFileStore, MissingFileIsAnEmptyStoreAndIsNotCreatedUntilAWrite) {
    ::testing::internal::CaptureStderr();
    wb::FileKeyValueStore store(temp.path());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(store.HasKey("PlayerData"));
    EXPECT_TRUE(Listing().empty());
    store.SetInt("Muted", 0);
    EXPECT_EQ(ReadFile(file()), R"({"Muted":0})");
}

TEST_F(StorageFileStore, CreatesAMissingDataFolder) {
    const fs::path nested = temp.path() / "a" / "b";
    wb::FileKeyValueStore store(nested);
    EXPECT_TRUE(store.isPersistent());
    store.SetInt("Muted", 1);
    EXPECT_EQ(ReadFile(nested / "store.json"), R"({"Muted":1})");
}

TEST_F(StorageFileStore, HandEditedFileWithSpacingReadsWithoutComplaint) {
    WriteFile(file(), "{\n  \"PlayerData\" : \"{}\",\n  \"Muted\" : 1\n}\n");
    ::testing::internal::CaptureStderr();
    const wb::FileKeyValueStore store(temp.path());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.GetString("PlayerData"), "{}");
    EXPECT_EQ(store.GetInt("Muted"), 1);
}

TEST_F(StorageFileStore, IntegersBeyondThirtyTwoBitsReadClamped) {
    const std::string text =
        R"({"big":5000000000,"small":-5000000000,"huge":18446744073709551615,"top":2147483647,)"
        R"("bottom":-2147483648,"plain":7})";
    WriteFile(file(), text);
    ::testing::internal::CaptureStderr();
    const wb::FileKeyValueStore store(temp.path());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.GetInt("big"), INT_MAX);
    EXPECT_EQ(store.GetInt("small"), INT_MIN);
    EXPECT_EQ(store.GetInt("huge"), INT_MAX);
    EXPECT_EQ(store.GetInt("top"), INT_MAX);
    EXPECT_EQ(store.GetInt("bottom"), INT_MIN);
    EXPECT_EQ(store.GetInt("plain"), 7);
    EXPECT_EQ(ReadFile(file()), text) << "reading alone never rewrites the file";
}

// A crash between writing the temporary file and the rename leaves the old file in place; the leftover is
// never read. Leftovers old enough to be from a crash are removed when a store opens; a young one may be
// another game's write in progress and is left alone, and so is anything not named like a temporary file.
TEST_F(StorageFileStore, TemporaryFilesOfACrashedGameAreRemovedAndYoungOnesKept) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    WriteFile(file(), R"({"Muted":1})");
    for (const char* name :
         {"store.json.tmp", "store.json.tmp-4242-7", "store.json.tmp-99999999-1", "store.json.tmp-notes",
          "store.json.tmp-1-2-3", "store.json.tmp-x-1", "other.tmp"}) {
        WriteFile(temp.path() / name, R"({"Muted":0,"half)");
        if (std::string(name) != "store.json.tmp-99999999-1") fs::last_write_time(temp.path() / name, old);
    }
    wb::FileKeyValueStore store(temp.path());
    EXPECT_EQ(store.GetInt("Muted"), 1);
    store.SetString("PlayerData", "{}");
    EXPECT_EQ(ReadFile(file()), R"({"Muted":1,"PlayerData":"{}"})");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"other.tmp", "store.json", "store.json.tmp-1-2-3",
                                                   "store.json.tmp-99999999-1", "store.json.tmp-notes",
                                                   "store.json.tmp-x-1"}));
}

// Two games on one data folder: one writes its temporary file, and before it renames it the other saves
// whole. Neither loses its write to the other's rename; the last whole write wins, and the game whose
// write replaces the other's says so.
TEST_F(StorageFileStore, TwoGamesOnOneFolderNeverTakeEachOthersWrite) {
    std::unique_ptr<wb::FileKeyValueStore> second;
    bool secondSavesNow = false;
    const wb::WriteFunction firstWrite = [&](const int fd, const char* data, const size_t size) {
        const ssize_t wrote = ::write(fd, data, size);
        if (std::exchange(secondSavesNow, false)) second->SetString("PlayerData", "second game's");
        return wrote;
    };
    wb::FileKeyValueStore first(temp.path(), firstWrite);
    second = std::make_unique<wb::FileKeyValueStore>(temp.path());

    ::testing::internal::CaptureStderr();
    secondSavesNow = true;
    first.SetString("PlayerData", "first game's");
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadFile(file()), R"({"PlayerData":"first game's"})");
    EXPECT_EQ(Listing(), std::vector<std::string>{"store.json"});
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("changed on disk"), std::string::npos) << message;

    // Each game goes on from its own values; a save after its own last one is quiet.
    ::testing::internal::CaptureStderr();
    first.SetInt("Muted", 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ReadFile(file()), R"({"PlayerData":"first game's","Muted":1})");
}

// A disk that fills during a save leaves the file as it was and no temporary file; the values live on in
// memory, and the next change, once there is room, writes them all.
TEST_F(StorageFileStore, ADiskThatFillsDuringASaveKeepsTheOldFile) {
    wb::testing::FillingDisk disk;
    wb::FileKeyValueStore store(temp.path(), disk.Writer());
    store.SetInt("Muted", 1);
    for (const long full : {0L, 5L}) {
        SCOPED_TRACE(full);
        disk.room = full;
        ::testing::internal::CaptureStderr();
        store.SetString("PlayerData", "{\"playerLevel\":" + std::to_string(full) + "}");
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFile(file()), R"({"Muted":1})");
        EXPECT_EQ(Listing(), std::vector<std::string>{"store.json"});
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
    }
    disk.room = -1;
    store.SetInt("Muted", 1);  // unchanged, yet written to catch up
    EXPECT_EQ(ReadFile(file()), R"({"Muted":1,"PlayerData":"{\"playerLevel\":5}"})");
}

struct BadFile {
    const char* name = "";
    std::string content;
};

class StorageFileBadFile : public StorageFileStore, public ::testing::WithParamInterface<BadFile> {};

// An unreadable store is kept aside untouched, play goes on with an empty store that saves normally, and
// one line on standard error names both files. No value of a half-good file leaks into the store.
TEST_P(StorageFileBadFile, IsKeptAsideAndPlayGoesOnEmpty) {
    const std::string content = GetParam().content;
    WriteFile(file(), content);

    ::testing::internal::CaptureStderr();
    wb::FileKeyValueStore store(temp.path());
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(store.HasKey("good"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.isPersistent());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadFile(backup(1)), content);

    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.back(), '\n');
    EXPECT_NE(message.find(file().string()), std::string::npos) << message;
    EXPECT_NE(message.find(backup(1).string()), std::string::npos) << message;

    store.SetInt("Muted", 1);
    EXPECT_EQ(ReadFile(file()), R"({"Muted":1})");
    EXPECT_EQ(ReadFile(backup(1)), content);
}

INSTANTIATE_TEST_SUITE_P(
    Storage, StorageFileBadFile,
    ::testing::Values(
        BadFile{"Garbage", "not json at all"}, BadFile{"Truncated", R"({"good":1,"a":"x")"},
        BadFile{"Empty", ""}, BadFile{"Array", R"([{"good":1}])"}, BadFile{"String", R"("text")"},
        BadFile{"Number", "3"}, BadFile{"FloatValue", R"({"good":1,"a":1.5})"},
        BadFile{"WholeFloatValue", R"({"good":1,"a":2.0})"}, BadFile{"BoolValue", R"({"good":1,"a":true})"},
        BadFile{"NullValue", R"({"good":1,"a":null})"}, BadFile{"ObjectValue", R"({"good":1,"a":{"b":1}})"},
        BadFile{"ArrayValue", R"({"good":1,"a":[1]})"}, BadFile{"InvalidUtf8", "{\"good\":1,\"a\":\"\xff\"}"},
        BadFile{"ZeroByte", std::string("{\"good\":1}\0junk", 15)}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(StorageFileStore, BadFileTakesTheFirstFreeBackupNumber) {
    WriteFile(backup(1), "older");
    WriteFile(backup(2), "old");
    WriteFile(file(), "broken");
    ::testing::internal::CaptureStderr();
    const wb::FileKeyValueStore store(temp.path());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile(backup(1)), "older");
    EXPECT_EQ(ReadFile(backup(2)), "old");
    EXPECT_EQ(ReadFile(backup(3)), "broken");
}

TEST_F(StorageFileStore, StoreNamedFolderThatIsAFolderIsKeptAsideToo) {
    fs::create_directories(file() / "inside");
    ::testing::internal::CaptureStderr();
    wb::FileKeyValueStore store(temp.path());
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(fs::is_directory(backup(1) / "inside"));
    store.SetInt("Muted", 1);
    EXPECT_EQ(ReadFile(file()), R"({"Muted":1})");
}

// When the data folder cannot exist (a file is in its way) the store still works for this session, says so
// once, and writes nothing anywhere.
TEST_F(StorageFileStore, UnusableFolderGivesAMemoryOnlyStoreAndOneLine) {
    const fs::path blocker = temp.path() / "blocker";
    WriteFile(blocker, "x");
    ::testing::internal::CaptureStderr();
    wb::FileKeyValueStore store(blocker);
    store.SetInt("Muted", 1);
    store.SetString("PlayerData", "{}");
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(store.GetInt("Muted"), 1);
    EXPECT_EQ(store.GetString("PlayerData"), "{}");
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(blocker.string()), std::string::npos) << message;
    EXPECT_EQ(ReadFile(blocker), "x");
    EXPECT_EQ(Listing(), std::vector<std::string>{"blocker"});
}

TEST_F(StorageFileStore, EngineUsesTheStoreItIsGiven) {
    wb::Engine engine;
    engine.SetStore(std::make_unique<wb::FileKeyValueStore>(temp.path()));
    engine.store().SetInt("Muted", 1);
    EXPECT_EQ(ReadFile(file()), R"({"Muted":1})");
}

}  // namespace
