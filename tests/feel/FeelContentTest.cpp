/*
 * Edits one value of the feel content at a time and checks that loading refuses it with an error
 * naming the file, the pointer and the expectation. The second half loads the embedded content
 * unedited and checks the sound bank made from it against the mix and the coin series in that same
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentLoader.h"
#include "content/SoundBank.h"
#include "support/ContentEdit.h"

namespace wb {
namespace {

using nlohmann::json;

std::string ErrorWithFeel(const std::string& pointer, const json& value) {
    return test::LoadErrorWith(ContentLoader::kFeelFile, pointer, value);
}

TEST(FeelContent, BrokenValuesNameTheFileThePointerAndWhatWasExpected) {
    struct Case {
        const char* pointer;
        json value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"/damageNumbers/maxLabels", 0, "/damageNumbers/maxLabels: expected a positive integer up to 200"},
        {"/lowHealth/pulseSeconds", 0.2, "/lowHealth/pulseSeconds: expected a number from 0.333"},
        {"/heroBlink/flashSeconds", 0.1, "/heroBlink/flashSeconds: expected a number from 0.166"},
        {"/lowHealth/threshold", 1.5, "/lowHealth/threshold: expected a number from 0.01"},
        {"/sounds/coin", nullptr, "/sounds/coin: missing"},
        {"/sounds/coin/maxVoices", 0, "/sounds/coin/maxVoices: expected a positive integer up to 32"},
        {"/sounds/bell", json{{"level", 1}, {"maxVoices", 1}}, "/sounds/bell: unknown member"},
        {"/shake/wobble", 1, "/shake/wobble: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        const std::string error = ErrorWithFeel(c.pointer, c.value);
        // rfind limited to position 0 can match only at the start, so this is a prefix test: a
        // range message such as "expected a number from 0.333" may go on after the quoted part.
        EXPECT_EQ(error.rfind(std::string("content/feel.json: ") + c.message, 0), 0u) << error;
    }
}

TEST(FeelContent, EverySoundOfTheBankCarriesItsMixAndTheCoinItsRisingSteps) {
    const Content content = ContentLoader::LoadEmbedded();
    const SoundBank& bank = SoundBank::ForContent(content);
    for (const auto& clip : bank.All()) {
        SCOPED_TRACE(clip->name);
        // Clips whose names begin with heroHit share the single heroHit entry of the mix; the
        // others are looked up by their own name.
        const std::string mixName = clip->name.rfind("heroHit", 0) == 0 ? "heroHit" : clip->name;
        const SoundMix mix = content.feel.MixOf(mixName);
        EXPECT_GT(mix.maxVoices, 0) << "every sound is in the mix";
        EXPECT_FLOAT_EQ(clip->level, mix.level);
        EXPECT_EQ(clip->maxVoices, mix.maxVoices);
    }
    ASSERT_EQ(static_cast<int>(bank.coin->steps.size()), content.feel.coinSeries.steps);
    // Two counts of zero would pass the equality above, and front() below needs an element.
    ASSERT_GT(content.feel.coinSeries.steps, 0);
    EXPECT_NE(bank.coin->steps.front()->samples, bank.coin->samples) << "each step sounds higher";
    EXPECT_EQ(&SoundBank::ForContent(content), &bank) << "one bank for one content";
}

}  // namespace
}  // namespace wb
