/*
 * Checks how the default data folder is derived from XDG_DATA_HOME and HOME, and what happens when
 * neither gives one. A scoped guard changes the environment for a test and restores it on leaving
 * the scope, so it must be created before the code that looks up the folder.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/FileKeyValueStore.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Copies the old value into a string before Apply changes the variable, since the pointer from
    // getenv may not stay valid after that. If the variable was unset, previous stays empty and
    // the destructor unsets it again.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // No value removes the variable, while an empty string sets it to empty; the cases below need
    // both. The final 1 makes setenv overwrite an existing value.
    void Apply(const std::optional<std::string>& value) const {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

TEST(StorageDataFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"xdg wins", "/data/xdg", "/home/u", fs::path("/data/xdg") / "wingbound"},
        {"relative xdg is ignored", "relative/x", "/home/u", fs::path("/home/u/.local/share/wingbound")},
        {"empty xdg is ignored", "", "/home/u", fs::path("/home/u/.local/share/wingbound")},
        {"home alone", std::nullopt, "/home/u", fs::path("/home/u/.local/share/wingbound")},
        {"nothing set", std::nullopt, std::nullopt, fs::path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both guards end with the loop pass, so a case does not see the previous one's values.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(wb::DefaultDataFolder(), c.expected);
    }
}

TEST(StorageDataFolder, DefaultFileStoreLivesInTheUsersDataFolder) {
    const wb::testing::TempFolder temp;
    const ScopedEnv xdg("XDG_DATA_HOME", temp.path().string());
    wb::FileKeyValueStore store;
    store.SetInt("Muted", 1);
    // Read while the store is still open, so the value must be on disk without waiting for the
    // destructor.
    EXPECT_EQ(wb::testing::ReadFile(temp.path() / "wingbound" / "store.json"), R"({"Muted":1})");
}

TEST(StorageDataFolder, UnknownFolderIsReportedNotCreated) {
    ::testing::internal::CaptureStderr();
    // An empty path is what DefaultDataFolder() returns when neither variable is set.
    EXPECT_FALSE(wb::EnsureDataFolder({}, "key-value store"));
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("key-value store"), std::string::npos) << message;
    EXPECT_NE(message.find("HOME"), std::string::npos) << message;
}

}  // namespace
