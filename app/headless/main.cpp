// wingbound-headless: plays one run of "GameScene" without a screen, as fast as the machine goes, and
// prints how it ended as one JSON line. With --jitter the frames vary in length, as on a real device, drawn
// from a stream of their own so that the same seed still replays the same run. Each run is kept as
// lastrun.replay in the data folder; --replay plays such a file again and prints the line it ends with.
//
//   wingbound-headless --data-dir DIR [--seed N] [--seconds S] [--fps F] [--jitter J]
//                      [--input still|orbit|bot] [--pick first|random|best] [--level N]
//                      [--ad-scene] [--buy damage,health,money,...]
//   wingbound-headless --replay FILE [--data-dir DIR]
//   wingbound-headless --help

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bot/Bot.h"
#include "common/CommandLine.h"
#include "common/LoadContent.h"
#include "common/Replays.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "menu/MainUpgrade.h"
#include "menu/UpgradePlayerSkills.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/math/Vector2.h"
#include "platform/random/Random.h"
#include "platform/storage/FileKeyValueStore.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitBadContent = 1;
// A replay that played to its end and stopped elsewhere than its recording did.
constexpr int kExitReplayParted = 3;

// The orbiting thumb turns the stick once round in this many seconds of game time.
constexpr float kOrbitPeriodSeconds = 10.0f;
constexpr float kTwoPi = 6.28318530718f;

// Slower frame rates than this would play in slow motion: the engine counts a frame as at most
// Time::maximumDeltaTime of game time.
constexpr double kMinFps = 10.0;
static_assert(static_cast<float>(1.0 / kMinFps) <= wb::Time{}.maximumDeltaTime);
// Far above any screen's rate, and frames stay long enough to advance the clock.
constexpr double kMaxFps = 1000.0;
// A jittered frame is at most (1 + kMaxJitter) times the nominal one.
constexpr double kMaxJitter = 4.0;
// A day of game time; at the highest frame rate that keeps the frame counters within an int.
constexpr double kMaxSeconds = 86400.0;
static_assert(kMaxSeconds * kMaxFps < 2147483647.0);
// Mixed into the seed for the frame lengths, so that their stream is not the game's own.
constexpr uint64_t kFrameStreamSalt = 0x6a09e667f3bcc908ull;
// The same for the random picks on the skill menu.
constexpr uint64_t kPickStreamSalt = 0xbb67ae8584caa73bull;

enum class InputMode { Still, Orbit, Bot };

struct Options {
    std::string dataDir;
    uint64_t seed = 1;
    double seconds = 600.0;
    double fps = 60.0;
    double jitter = 0.0;
    InputMode input = InputMode::Still;
    // Nobody taps the skill menu here: without --pick the first entry is taken, so a run never stalls on it.
    wb::SkillPick pick = wb::SkillPick::First;
    std::optional<int> level;
    bool adScene = false;
    // Rows of the upgrade menu to buy before the run, by index, in order.
    std::vector<int> purchases;
    // A replay to play in place of a run of the options above.
    std::string replay;
};

constexpr const char* kUsage =
    "usage: wingbound-headless --data-dir DIR [--seed N] [--seconds S] [--fps F] [--jitter J]\n"
    "                          [--input still|orbit|bot] [--pick first|random|best] [--level N]\n"
    "                          [--ad-scene] [--buy damage,health,money,...]\n"
    "       wingbound-headless --replay FILE [--data-dir DIR]\n"
    "       wingbound-headless --help\n"
    "  --data-dir DIR   folder of store.json and analytics.jsonl (created when missing)\n"
    "  --seed N         seed of the game's random numbers, of the frame lengths and of the random picks\n"
    "                   (default 1)\n"
    "  --seconds S      stop after S seconds of game time, at most 86400 (default 600)\n"
    "  --fps F          frames of 1/F seconds, F from 10 to 1000 (default 60)\n"
    "  --jitter J       each frame lasts from 1/F to (1+J)/F seconds, J from 0 to 4 (default 0);\n"
    "                   the engine counts a frame longer than 0.1 s as 0.1 s\n"
    "  --input MODE     still: the joystick rests; orbit: it turns in a steady circle; bot: a player\n"
    "                   steers from what the screen shows, a quarter second late (default still)\n"
    "  --pick RULE      chooses on each skill menu: first takes the first entry, random one drawn from\n"
    "                   a stream seeded by N, best the first of damage, more bullets, fire rate, electric\n"
    "                   bullets, defender ring, pet, move speed on offer (default first)\n"
    "  --level N        store N as the record's level before the run\n"
    "  --ad-scene       play the ad variant of the scene\n"
    "  --buy LIST       before the run, buy these upgrades in the menu, in order (a name may repeat);\n"
    "                   prints {\"purchases\":[...],\"wallet\":N} first: each bought or not, the\n"
    "                   wallet after them\n"
    "  --replay FILE    play a replay (such as a data folder's lastrun.replay) from the record it started\n"
    "                   with, on a store in memory unless --data-dir is given (its record is replaced);\n"
    "                   prints the line the run ends with, and exits with 3 if the replay ended otherwise\n"
    "  --help, -h       print this and exit\n"
    "Every run is kept as lastrun.replay in the data folder.\n";

[[noreturn]] void BadArguments(const std::string& problem) {
    std::fprintf(stderr, "wingbound-headless: %s\n%s", problem.c_str(), kUsage);
    std::exit(kExitBadArguments);
}

using wb::app::ParseInteger;
using wb::app::ParseNumber;

std::string Shortest(const double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

// The number of a flag that takes one from `least` to `most`; `above` makes `least` itself a refusal.
double NumberFlag(const std::string& flag, const std::string& value, const double least, const double most,
                  const bool above) {
    const auto number = ParseNumber(value);
    if (!number || *number > most || (above ? *number <= least : *number < least)) {
        const std::string range = above ? "above " + Shortest(least) + " and at most " + Shortest(most)
                                        : "from " + Shortest(least) + " to " + Shortest(most);
        BadArguments(flag + " needs a number " + range + ", not " + value);
    }
    return *number;
}

std::vector<int> ParsePurchases(const std::string& list) {
    std::vector<int> rows;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto* const names = wb::MainUpgrade::kUpgradeNames;
        const auto found = std::find(names, names + wb::MainUpgrade::kUpgradeCount, name);
        if (found == names + wb::MainUpgrade::kUpgradeCount)
            BadArguments("--buy takes upgrades among damage, health and money, separated by commas, not " +
                         list);
        rows.push_back(static_cast<int>(found - names));
        if (comma == std::string::npos) return rows;
        start = comma + 1;
    }
}

// Buys the rows in the menu, through its own purchase, and prints what it bought and the wallet after.
// The menu is built and let go before the run; no frame of it plays, so the run's random numbers are
// the same as without purchases.
void BuyInTheMenu(wb::Engine& engine, const std::vector<int>& rows) {
    engine.scenes().LoadScene(wb::kMenuSceneName);
    wb::UpgradePlayerSkills& menu = *engine.activeScene()->FindObjectOfType<wb::UpgradePlayerSkills>();
    nlohmann::ordered_json line;
    line["purchases"] = nlohmann::ordered_json::array();
    for (const int row : rows)
        line["purchases"].push_back(
            {{"upgrade", wb::MainUpgrade::kUpgradeNames[row]}, {"bought", menu.Buy(row)}});
    line["wallet"] = menu.Record().playerMoney;
    std::printf("%s\n", line.dump().c_str());
    engine.scenes().UnloadActive();
}

// A replay brings its own seed, frames, input, level and picks: only the data folder may go with it.
void CheckReplayAlone(const int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--replay" || flag == "--data-dir")
            ++i;
        else
            BadArguments(flag + " does not go with --replay: the replay holds how the run was played");
    }
}

Options ParseArguments(const int argc, char** argv) {
    Options options;
    bool hasDataDir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::printf("%s", kUsage);
            std::exit(0);
        }
        if (flag == "--ad-scene") {
            options.adScene = true;
            continue;
        }
        const bool takesValue = flag == "--data-dir" || flag == "--seed" || flag == "--seconds" ||
                                flag == "--fps" || flag == "--jitter" || flag == "--input" ||
                                flag == "--pick" || flag == "--level" || flag == "--buy" ||
                                flag == "--replay";
        if (!takesValue) BadArguments("unknown argument " + flag);
        if (i + 1 >= argc) BadArguments(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--data-dir") {
            if (value.empty()) BadArguments("--data-dir needs a folder");
            options.dataDir = value;
            hasDataDir = true;
        } else if (flag == "--seed") {
            const auto seed = ParseInteger(value);
            if (!seed || *seed < 0) BadArguments("--seed needs a whole number of 0 or more, not " + value);
            options.seed = static_cast<uint64_t>(*seed);
        } else if (flag == "--seconds") {
            options.seconds = NumberFlag(flag, value, 0.0, kMaxSeconds, true);
        } else if (flag == "--fps") {
            options.fps = NumberFlag(flag, value, kMinFps, kMaxFps, false);
        } else if (flag == "--jitter") {
            options.jitter = NumberFlag(flag, value, 0.0, kMaxJitter, false);
        } else if (flag == "--input") {
            if (value == "still")
                options.input = InputMode::Still;
            else if (value == "orbit")
                options.input = InputMode::Orbit;
            else if (value == "bot")
                options.input = InputMode::Bot;
            else
                BadArguments("--input is still, orbit or bot, not " + value);
        } else if (flag == "--replay") {
            if (value.empty()) BadArguments("--replay needs a file");
            options.replay = value;
        } else if (flag == "--buy") {
            options.purchases = ParsePurchases(value);
        } else if (flag == "--pick") {
            const std::optional<wb::SkillPick> pick = wb::ParseSkillPick(value);
            if (!pick) BadArguments("--pick is first, random or best, not " + value);
            options.pick = *pick;
        } else {
            const auto level = ParseInteger(value);
            if (!level || *level < 1 || *level > 1000000)
                BadArguments("--level needs a level number of 1 or more, not " + value);
            options.level = static_cast<int>(*level);
        }
    }
    if (!options.replay.empty()) {
        CheckReplayAlone(argc, argv);
        return options;
    }
    if (!hasDataDir) BadArguments("--data-dir is required");
    return options;
}

// What a headless run writes into its replay: the scene's options and who answers the skill menus.
std::string ReplayGameJson(const Options& options, const wb::Random& picks) {
    wb::app::ReplayGame game;
    game.platform = "headless";
    game.scene.isAdScene = options.adScene;
    game.pick = options.pick;
    game.pickRandom = picks.State();
    return game.ToJson();
}

// Plays the replay from the record, clock and generator it started with, frame by frame as recorded, and
// prints the line the run ends with: at its end, or after the last recorded frame.
int PlayReplay(const Options& options, const wb::Content& content) {
    const std::optional<wb::app::LoadedReplay> loaded =
        wb::app::ReadReplayFile(options.replay, "wingbound-headless");
    if (!loaded) return kExitBadArguments;
    const wb::Replay& replay = loaded->replay;

    wb::Engine engine;
    if (!options.dataDir.empty()) {
        engine.SetStore(std::make_unique<wb::FileKeyValueStore>(options.dataDir));
        engine.analytics().AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(options.dataDir));
    }
    wb::InputPlayer::RestoreStore(replay, engine.store());
    wb::RegisterGameScenes(engine, content, loaded->game.scene, loaded->game.Overlays());
    wb::InputPlayer::RestoreStart(replay, engine);
    wb::RunTracker run(engine, loaded->game.scene.isAdScene);
    wb::InputPlayer player(replay);
    engine.AddFrameListener(player);
    engine.scenes().LoadScene(wb::kGameSceneName);
    wb::Random picks;
    picks.SetState(loaded->game.pickRandom);

    while (!player.finished() && !run.isOver()) {
        // The replay gives each frame its recorded length.
        engine.Step(0.0f);
        run.AfterFrame();
        if (loaded->game.pick) wb::PickSkill(*loaded->game.pick, picks);
    }
    const nlohmann::ordered_json line = run.Line();
    std::printf("%s\n", line.dump().c_str());
    if (replay.end.empty() ||
        nlohmann::json::parse(replay.end, nullptr, false) == nlohmann::json::parse(line.dump()))
        return 0;
    std::fprintf(stderr, "wingbound-headless: %s ended otherwise when it was recorded: %s\n",
                 options.replay.c_str(), replay.end.c_str());
    return kExitReplayParted;
}

}  // namespace

int main(int argc, char** argv) {
    // --- set-up ----------------------------------------------------------------------------------------
    const Options options = ParseArguments(argc, argv);

    const std::optional<wb::Content> content = wb::app::LoadContent("wingbound-headless");
    if (!content) return kExitBadContent;
    if (!options.replay.empty()) return PlayReplay(options, *content);

    wb::Engine engine;
    engine.SetStore(std::make_unique<wb::FileKeyValueStore>(options.dataDir));
    engine.analytics().AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(options.dataDir));
    engine.random().SetSeed(options.seed);
    if (options.level) wb::StorePlayerLevel(engine.store(), *options.level);
    wb::RegisterGameScenes(engine, *content, {options.adScene});
    if (!options.purchases.empty()) BuyInTheMenu(engine, options.purchases);

    // Never the engine's generator: drawing from it would shift every draw the game makes.
    wb::Random frameLengths(options.seed ^ kFrameStreamSalt);
    wb::Random picks(options.seed ^ kPickStreamSalt);
    const std::filesystem::path replayPath = std::filesystem::path(options.dataDir) / wb::app::kLastRunFile;
    wb::app::LastRunRecorder lastRun(engine, ReplayGameJson(options, picks), [&](const std::string& text) {
        if (!wb::app::WriteReplayFile(replayPath, text))
            std::fprintf(stderr, "wingbound-headless: cannot write %s\n", replayPath.c_str());
    });
    engine.AddFrameListener(lastRun);

    // Before the scene loads: the tracker reads the wallet the run starts with.
    wb::RunTracker run(engine, options.adScene);
    engine.scenes().LoadScene(wb::kGameSceneName);

    const double nominalFrameTime = 1.0 / options.fps;
    wb::Bot bot;

    // --- loop ------------------------------------------------------------------------------------------
    while (engine.time().time < options.seconds && !run.isOver()) {
        if (options.input == InputMode::Orbit) {
            const float angle = static_cast<float>(engine.time().time) * kTwoPi / kOrbitPeriodSeconds;
            engine.input().SetAxis({std::cos(angle), std::sin(angle)});
        } else if (options.input == InputMode::Bot) {
            engine.input().SetAxis(bot.Steer(engine));
        }
        const double stretch = 1.0 + options.jitter * frameLengths.value();
        engine.Step(static_cast<float>(nominalFrameTime * stretch));
        run.AfterFrame();
        lastRun.AfterFrame(run);
        wb::PickSkill(options.pick, picks);
    }
    lastRun.Stop(run);
    std::printf("%s\n", run.Line().dump().c_str());

    // --- shut-down: the engine unloads the scene as it goes ----------------------------------------------
    return 0;
}
