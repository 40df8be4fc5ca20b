/*
 * Checks how a PlayerData record becomes JSON text and back, and how ReadPlayerRecord deals with
 * what it finds in the store. A readable text gives a record, with missing members taken from the
 * caller's default and out-of-range values brought into range, and the text is left alone. A
 * missing key or the text "null" makes it store the default. A record it cannot read is moved to a
 * numbered key, reported in one line on stderr and replaced by the default. The tests pass
 * UnusualDefaults where they need to tell a default value from a stored or built-in one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <string>
#include <string_view>

#include "platform/storage/FileKeyValueStore.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/TempFolder.h"
#include "run/PlayerRecord.h"

namespace wb {
namespace {

// Compared character for character, so the order of the members, the missing spaces and the 1.0 of
// the multiplier are all part of the expected text.
constexpr const char* kDefaultGameRecord =
    R"({"playerHealt":{"hp":30,"skillLevel":1},"moneyMultiple":{"moneyMultipleCount":1.0,"skillLevel":1},)"
    R"("damage":{"bulletDamage":50,"skillLevel":1},"playerMoney":950,"playerLevel":1})";

// A default record unlike the built-in one, so a test can tell where a value came from.
PlayerData UnusualDefaults() { return PlayerData({41, 2}, {1.5f, 3}, {62, 4}, 7, 9); }

// Member by member, so a failure names the value that differs; a member added to PlayerData has to
// be added here or its loss goes unseen. Floats are compared exactly, as a record must come back
// without rounding.
void ExpectSame(const PlayerData& actual, const PlayerData& expected) {
    EXPECT_EQ(actual.playerHealt.hp, expected.playerHealt.hp);
    EXPECT_EQ(actual.playerHealt.skillLevel, expected.playerHealt.skillLevel);
    EXPECT_EQ(actual.moneyMultiple.moneyMultipleCount, expected.moneyMultiple.moneyMultipleCount);
    EXPECT_EQ(actual.moneyMultiple.skillLevel, expected.moneyMultiple.skillLevel);
    EXPECT_EQ(actual.damage.bulletDamage, expected.damage.bulletDamage);
    EXPECT_EQ(actual.damage.skillLevel, expected.damage.skillLevel);
    EXPECT_EQ(actual.playerMoney, expected.playerMoney);
    EXPECT_EQ(actual.playerLevel, expected.playerLevel);
}

TEST(RunPlayerRecord, DefaultRecordIsWrittenCompactInDeclarationOrder) {
    EXPECT_EQ(PlayerRecordToJson(DefaultPlayerRecord(950)), kDefaultGameRecord);
}

TEST(RunPlayerRecord, WrittenRecordsReadBackToTheSameValues) {
    // 1.0000001f is the float next above 1 and 123456.79f needs eight digits, so six-digit output
    // would read back as another value.
    const float multipliers[] = {1.0f, 1.2f, 1.44f, 1.0000001f, 1.3333334f, 123456.79f, FLT_MAX};
    for (const float multiplier : multipliers) {
        const PlayerData data({INT_MAX, 1}, {multiplier, 5}, {1, INT_MAX}, 0, INT_MAX);
        const std::string text = PlayerRecordToJson(data);
        SCOPED_TRACE(text);
        const auto read = PlayerRecordFromJson(text, DefaultPlayerRecord(0));
        ASSERT_TRUE(read.has_value());
        ExpectSame(*read, data);
    }
    // The multiplier is stored in its short form, not as the double nearest to the float.
    EXPECT_NE(PlayerRecordToJson(PlayerData({30, 1}, {1.2f, 2}, {50, 1}, 0, 1)).find(":1.2,"),
              std::string::npos);
}

TEST(RunPlayerRecord, NoRecordCreatesAndStoresTheCallersDefault) {
    for (const bool keyMissing : {true, false}) {
        MemoryKeyValueStore store;
        if (!keyMissing) store.SetString("PlayerData", "null");
        ExpectSame(ReadPlayerRecord(store, DefaultPlayerRecord(950)), DefaultPlayerRecord(950));
        EXPECT_EQ(store.GetString("PlayerData"), kDefaultGameRecord);
        EXPECT_FALSE(store.HasKey("PlayerData.unreadable-1"));
    }
    // The menu's default starts with an empty wallet.
    MemoryKeyValueStore menuStore;
    EXPECT_EQ(ReadPlayerRecord(menuStore, DefaultPlayerRecord(0)).playerMoney, 0);
    // The fallback here has a wallet of 7, so a 0 must have come from the stored text.
    EXPECT_EQ(PlayerRecordFromJson(menuStore.GetString("PlayerData"), UnusualDefaults())->playerMoney, 0);
}

TEST(RunPlayerRecord, StoredRecordIsReadNotReplaced) {
    MemoryKeyValueStore store;
    const PlayerData saved({45, 2}, {1.2f, 3}, {60, 2}, 1234, 8);
    WritePlayerRecord(store, saved);
    const std::string text = store.GetString("PlayerData");
    ExpectSame(ReadPlayerRecord(store, DefaultPlayerRecord(950)), saved);
    EXPECT_EQ(store.GetString("PlayerData"), text);
}

TEST(RunPlayerRecord, UnreadableTextIsKeptAsideAndTheDefaultGoesOn) {
    using namespace std::string_view_literals;
    // Three sorts: text that is not JSON, JSON that is not an object, and an object with a member
    // of the wrong type. One such member makes the whole text unreadable; it is not filled in from
    // the default as a missing member would be. A null inside the record counts as a wrong type,
    // unlike the bare "null".
    const std::string_view unreadable[] = {
        "",
        "not json",
        R"({"playerHealt":{"hp":30,"skillLevel")",  // truncated
        "[1,2,3]",
        R"("text")",
        "42",
        " null",  // only the exact text "null" means no record
        R"({"playerMoney":"lots"})",
        R"({"playerLevel":true})",
        R"({"playerHealt":5})",
        R"({"moneyMultiple":{"moneyMultipleCount":"1.2"}})",
        R"({"damage":{"bulletDamage":null}})",
        R"({"damage":[50,1]})",
        "{\"playerMoney\":5}\0 and more"sv,  // the parser alone would stop at the zero byte
    };
    for (const std::string_view text : unreadable) {
        SCOPED_TRACE(text);
        MemoryKeyValueStore store;
        store.SetString("PlayerData", text);
        ::testing::internal::CaptureStderr();
        ExpectSame(ReadPlayerRecord(store, UnusualDefaults()), UnusualDefaults());
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(store.GetString("PlayerData.unreadable-1", "(none)"), text);
        EXPECT_EQ(store.GetString("PlayerData"), PlayerRecordToJson(UnusualDefaults()));
        // The message ends in one line break, so counting the breaks counts the messages.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("\"PlayerData.unreadable-1\""), std::string::npos) << message;
    }
}

// Every unreadable record is kept under a key of its own, a copy from an older version of the game
// included, and said once: the readers of one scene start after the first find a readable record.
TEST(RunPlayerRecord, EachUnreadableRecordIsKeptUnderItsOwnKeyAndSaidOnce) {
    MemoryKeyValueStore store;
    // This key has no number, so it neither gets overwritten nor takes a place in the count: the
    // first copy still goes to -1.
    store.SetString("PlayerData.unreadable", "kept by an older version");
    store.SetString("PlayerData", "first broken");
    ::testing::internal::CaptureStderr();
    ReadPlayerRecord(store, UnusualDefaults());
    // Finds the default that the read before it stored, so it sets nothing aside and says nothing.
    ReadPlayerRecord(store, UnusualDefaults());
    store.SetString("PlayerData", "second broken");
    ReadPlayerRecord(store, UnusualDefaults());
    ExpectSame(ReadPlayerRecord(store, UnusualDefaults()), UnusualDefaults());
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store.GetString("PlayerData.unreadable"), "kept by an older version");
    EXPECT_EQ(store.GetString("PlayerData.unreadable-1"), "first broken");
    EXPECT_EQ(store.GetString("PlayerData.unreadable-2"), "second broken");
    EXPECT_FALSE(store.HasKey("PlayerData.unreadable-3"));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
}

// A store file whose record is JSON but not a text: the integer is kept as it was, under its own key, and
// the default record goes on.
TEST(RunPlayerRecord, ARecordThatIsAnIntegerIsKeptAsideToo) {
    const testing::TempFolder temp;
    // Copy 1 is already taken in the file, so the integer has to go to 2 and leave the older text
    // alone.
    testing::WriteFile(temp.path() / "store.json",
                       R"({"PlayerData":12345,"PlayerData.unreadable-1":"older"})");
    {
        FileKeyValueStore store(temp.path());
        ::testing::internal::CaptureStderr();
        ExpectSame(ReadPlayerRecord(store, UnusualDefaults()), UnusualDefaults());
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("\"PlayerData.unreadable-2\""), std::string::npos) << message;
    }
    // The first store has been destroyed by now, so the checks below see what reached the file and
    // not what that store held in memory.
    const FileKeyValueStore reopened(temp.path());
    EXPECT_EQ(reopened.GetInt("PlayerData.unreadable-2", 0), 12345);
    EXPECT_EQ(reopened.GetString("PlayerData.unreadable-1"), "older");
    EXPECT_EQ(reopened.GetString("PlayerData"), PlayerRecordToJson(UnusualDefaults()));
}

TEST(RunPlayerRecord, MissingMembersTakeTheDefaultsAndExtraOnesAreIgnored) {
    struct Case {
        const char* text;
        PlayerData expected;
    };
    const PlayerData d = UnusualDefaults();
    // Defaults are filled in member by member, inside the nested objects too: a damage object with
    // only skillLevel 3 keeps the default bulletDamage and gives {62, 3}, and an empty
    // moneyMultiple keeps both, {1.5, 3}.
    const Case cases[] = {
        {"{}", d},
        {R"({"playerMoney":12})", PlayerData(d.playerHealt, d.moneyMultiple, d.damage, 12, d.playerLevel)},
        {R"({"damage":{"skillLevel":3}})", PlayerData(d.playerHealt, d.moneyMultiple, {62, 3}, 7, 9)},
        {R"({"moneyMultiple":{}, "playerLevel":4})",
         PlayerData(d.playerHealt, d.moneyMultiple, d.damage, 7, 4)},
        {R"({"bonus":[1,{"x":2}],"playerHealt":{"hp":40,"extra":"x","skillLevel":2},"playerMoney":5})",
         PlayerData({40, 2}, d.moneyMultiple, d.damage, 5, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryKeyValueStore store;
        store.SetString("PlayerData", c.text);
        ExpectSame(ReadPlayerRecord(store, d), c.expected);
        // An incomplete record is still a readable one, so no copy is set aside.
        EXPECT_FALSE(store.HasKey("PlayerData.unreadable-1"));
    }
}

TEST(RunPlayerRecord, OtherNumberFormsAreReadAndClampedToTheIntRange) {
    struct Case {
        const char* text;
        int playerMoney;
        int playerLevel;
    };
    // Values past the int range stop at its ends, even 18446744073709551615, the largest unsigned
    // 64-bit number. A level below 1 becomes 1, so -99999999999 reads as 1. Fractions are cut off,
    // not rounded: 12.9 gives 12.
    const Case cases[] = {
        {R"({"playerMoney":99999999999,"playerLevel":-99999999999})", INT_MAX, 1},
        {R"({"playerMoney":18446744073709551615,"playerLevel":2147483648})", INT_MAX, INT_MAX},
        {R"({"playerMoney":2147483647,"playerLevel":-2147483648})", INT_MAX, 1},
        {R"({"playerMoney":950.0,"playerLevel":1e3})", 950, 1000},
        {R"({"playerMoney":12.9,"playerLevel":12.9})", 12, 12},
        {R"({"playerMoney":1e30,"playerLevel":-1e30})", INT_MAX, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = PlayerRecordFromJson(c.text, DefaultPlayerRecord(0));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->playerMoney, c.playerMoney);
        EXPECT_EQ(read->playerLevel, c.playerLevel);
    }
    // A whole number is accepted where the record holds a float, so 2 reads as 2.0.
    const auto integral =
        PlayerRecordFromJson(R"({"moneyMultiple":{"moneyMultipleCount":2}})", UnusualDefaults());
    ASSERT_TRUE(integral.has_value());
    EXPECT_EQ(integral->moneyMultiple.moneyMultipleCount, 2.0f);
}

// A record edited by hand or by something hostile reads as one the game can play: every value below the
// least the game can use is raised to it, each on its own, and the stored text is left as it was.
TEST(RunPlayerRecord, ValuesTheGameCannotUseAreRaisedToTheLeastItCan) {
    struct Case {
        const char* text;
        PlayerData expected;
    };
    const PlayerData d = UnusualDefaults();
    // The least values are 0 for money and 1 for the level, the skill levels, hp, bulletDamage and
    // the multiplier. A value too low goes to that least one and not to the default: money of -1
    // gives 0, not 7. Its neighbours are not touched, so a multiplier of 0.5 becomes {1.0, 3} with
    // the default skill level.
    const Case cases[] = {
        {R"({"playerLevel":-2147483648})", PlayerData(d.playerHealt, d.moneyMultiple, d.damage, 7, 1)},
        {R"({"playerLevel":0,"playerMoney":-1})", PlayerData(d.playerHealt, d.moneyMultiple, d.damage, 0, 1)},
        {R"({"playerMoney":-2147483648})", PlayerData(d.playerHealt, d.moneyMultiple, d.damage, 0, 9)},
        {R"({"moneyMultiple":{"moneyMultipleCount":-3.5,"skillLevel":-1}})",
         PlayerData(d.playerHealt, {1.0f, 1}, d.damage, 7, 9)},
        {R"({"moneyMultiple":{"moneyMultipleCount":0.5}})",
         PlayerData(d.playerHealt, {1.0f, 3}, d.damage, 7, 9)},
        {R"({"moneyMultiple":{"moneyMultipleCount":-1e300}})",
         PlayerData(d.playerHealt, {1.0f, 3}, d.damage, 7, 9)},
        {R"({"damage":{"bulletDamage":0,"skillLevel":0}})",
         PlayerData(d.playerHealt, d.moneyMultiple, {1, 1}, 7, 9)},
        {R"({"damage":{"bulletDamage":-50}})", PlayerData(d.playerHealt, d.moneyMultiple, {1, 4}, 7, 9)},
        {R"({"playerHealt":{"hp":0,"skillLevel":-2147483648}})",
         PlayerData({1, 1}, d.moneyMultiple, d.damage, 7, 9)},
        {R"({"playerHealt":{"hp":-30}})", PlayerData({1, 2}, d.moneyMultiple, d.damage, 7, 9)},
        // The least usable values themselves are kept.
        {R"({"playerHealt":{"hp":1,"skillLevel":1},"moneyMultiple":{"moneyMultipleCount":1.0,"skillLevel":1},)"
         R"("damage":{"bulletDamage":1,"skillLevel":1},"playerMoney":0,"playerLevel":1})",
         PlayerData({1, 1}, {1.0f, 1}, {1, 1}, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryKeyValueStore store;
        store.SetString("PlayerData", c.text);
        ExpectSame(ReadPlayerRecord(store, d), c.expected);
        // Raising happens only in the record handed back, so reading the same text again has to
        // raise its values again.
        EXPECT_EQ(store.GetString("PlayerData"), c.text);
    }
}

}  // namespace
}  // namespace wb
