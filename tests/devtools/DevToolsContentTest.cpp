/*
 * Checks that the loader refuses bad developer-tool settings with a message that gives the file,
 * the JSON pointer and what was expected. A case changes one value in the otherwise real content,
 * so the error can be traced to that value. The last test takes the whole file out of the list
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/EmbeddedContent.h"
#include "support/ContentEdit.h"

namespace wb {
namespace {

using nlohmann::json;

// The real content with content/devtools.json changed at one JSON pointer (a null value removes it).
std::string LoadErrorWith(const std::string& pointer, const json& value) {
    return test::LoadErrorWith(ContentLoader::kDevToolsFile, pointer, value);
}

TEST(DevToolsContent, BrokenValuesNameFilePathAndExpectation) {
    struct Case {
        const char* pointer;
        json value;
        const char* message;
    };
    // Messages are compared in full, so a new limit or wording in the loader has to be repeated
    // here. 42 lies above the pool range of 0 to 8, and 1 below the radius range that starts at 3.
    // The nullptr case removes its member.
    const Case cases[] = {
        {"/wave/mainPool", 42,
         "content/devtools.json: /wave/mainPool: expected an enemy pool index from 0 to 8"},
        {"/wave/randomPools", 0,
         "content/devtools.json: /wave/randomPools: expected a positive integer up to 9"},
        {"/recorder/frameRate", 0,
         "content/devtools.json: /recorder/frameRate: expected a positive integer up to 240"},
        {"/freeze/radius", nullptr,
         "content/devtools.json: /freeze/radius: missing; expected a positive number up to 200"},
        {"/lightBlast/maxRadius", 1,
         "content/devtools.json: /lightBlast/maxRadius: expected a number from 3 to 200"},
        {"/hand/closingClick", 0,
         "content/devtools.json: /hand/closingClick: expected a positive integer up to 1000000"},
        {"/hand/handSprite", "", "content/devtools.json: /hand/handSprite: expected a non-empty string"},
        {"/developerKeys", 1, "content/devtools.json: /developerKeys: expected true or false"},
        {"/fpsLabel/colour", json::array({1, 1, 1}),
         "content/devtools.json: /fpsLabel/colour: unknown member"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadErrorWith(c.pointer, c.value), c.message) << c.pointer;
}

TEST(DevToolsContent, TheFileIsRequired) {
    std::vector<ContentFile> files = EmbeddedContentFiles();
    // Edits a local copy of the list, so the embedded content stays whole for other tests.
    std::erase_if(files, [](const ContentFile& f) { return f.name == ContentLoader::kDevToolsFile; });
    try {
        ContentLoader::Load(files);
        // FAIL is reached if Load returns normally; an exception of another type passes the catch
        // and is reported by GoogleTest.
        FAIL() << "loaded without content/devtools.json";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "content/devtools.json: missing file");
    }
}

}  // namespace
}  // namespace wb
