/*
 * Checks how the menu's content file is read: the embedded one loads with its rows and prices, and
 * damaged ones are refused with an exact message. LoadErrorWithMenu takes the embedded files, lets
 * the caller change the parsed menu, and returns the loader's message or a fixed text when the
 * load went through. Each call works on its own copy of the files, so one change never reaches the
 * next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"

namespace wb {
namespace {

using nlohmann::json;

// Only a ContentError becomes the returned text; an exception of another type leaves the function
// and fails the test that called it.
std::string LoadErrorWithMenu(const std::function<void(json&)>& change) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    for (ContentFile& file : files) {
        if (file.name != ContentLoader::kMenuFile) continue;
        json menu = json::parse(file.text);
        change(menu);
        file.text = menu.dump(2);
    }
    try {
        ContentLoader::Load(files);
    } catch (const ContentError& error) {
        return error.what();
    }
    // Returned instead of an empty string, so that an unexpected success is readable in a failed
    // comparison.
    return "(loaded without error)";
}

// Needed for the arrow, which is several bytes long: std::string(41, 'P') can repeat only a single
// char.
std::string Repeated(const std::string& piece, const int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The arrow is one character of the font (three bytes of UTF-8): forty of them fit as forty letters do.
TEST(MenuContent, TextsMayHoldTheArrowTheFontDraws) {
    EXPECT_EQ(LoadErrorWithMenu([](json& m) { m["texts"]["reset"] = Repeated("→", 40); }),
              "(loaded without error)");
    EXPECT_EQ(LoadErrorWithMenu([](json& m) { m["texts"]["play"] = "GO →"; }), "(loaded without error)");
}

TEST(MenuContent, TheRealMenuReadsItsRowsInTheUpgradesOrder) {
    const Content content = ContentLoader::LoadEmbedded();
    // Asserted rather than expected, because the lines below index the rows.
    ASSERT_EQ(content.menu.rows.size(), 3u);
    EXPECT_EQ(content.menu.rows[0].unitPrice, 100);
    EXPECT_EQ(content.menu.rows[1].unitPrice, 100);
    EXPECT_EQ(content.menu.rows[2].unitPrice, 180);
    EXPECT_EQ(content.menu.playText, "PLAY");
}

TEST(MenuContent, BrokenMenusNameFilePathAndExpectation) {
    // Messages are compared whole, and their paths count from 0. Swapping the first two rows is
    // reported at /rows/0, the first place where the order is wrong. The 41 letters and the 41
    // arrows are each one past the limit of 40 characters.
    const struct {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    } cases[] = {
        {"rows swapped", [](json& m) { std::swap(m["rows"][0], m["rows"][1]); },
         "content/menu.json: /rows/0/upgrade: expected \"damage\" (the rows are damage, health, money, in "
         "this "
         "order)"},
        {"a fourth row", [](json& m) { m["rows"].push_back(m["rows"][0]); },
         "content/menu.json: /rows: expected an array of 3 to 3 elements"},
        {"a free upgrade", [](json& m) { m["rows"][2]["unitPrice"] = 0; },
         "content/menu.json: /rows/2/unitPrice: expected a positive integer up to 1000000"},
        {"a caption too long for the button", [](json& m) { m["texts"]["play"] = std::string(41, 'P'); },
         "content/menu.json: /texts/play: expected a text of 1 to 40 characters the interface draws "
         "(printable ASCII and →)"},
        {"a glyph the font lacks", [](json& m) { m["texts"]["reset"] = "R\xC3\x89SET"; },
         "content/menu.json: /texts/reset: expected a text of 1 to 40 characters the interface draws "
         "(printable ASCII and →)"},
        {"41 arrows", [](json& m) { m["texts"]["reset"] = Repeated("→", 41); },
         "content/menu.json: /texts/reset: expected a text of 1 to 40 characters the interface draws "
         "(printable ASCII and →)"},
        {"a misspelt member", [](json& m) { m["walletCountSecond"] = 1; },
         "content/menu.json: /walletCountSecond: unknown member"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadErrorWithMenu(c.change), c.message) << c.what;
}

TEST(MenuContent, AMissingMenuFileIsNamed) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    // The file is taken out of the list altogether, unlike the edits above, so the message names
    // no path inside it.
    std::erase_if(files, [](const ContentFile& f) { return f.name == ContentLoader::kMenuFile; });
    try {
        ContentLoader::Load(files);
        FAIL() << "loaded without the menu";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/menu.json: missing file");
    }
}

}  // namespace
}  // namespace wb
