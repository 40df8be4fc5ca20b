// wingbound-headless: plays one run of "GameScene" without a screen, as fast as the machine goes, and
// prints how it ended as one JSON line.
//
//   wingbound-headless --data-dir DIR [--seed N] [--seconds S] [--fps F] [--input still|orbit] [--level N]
//                      [--ad-scene]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "common/CommandLine.h"
#include "common/LoadContent.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/storage/FileKeyValueStore.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitBadContent = 1;

// The orbiting thumb turns the stick once round in this many seconds of game time.
constexpr float kOrbitPeriodSeconds = 10.0f;
constexpr float kTwoPi = 6.28318530718f;

enum class InputMode { Still, Orbit };

struct Options {
    std::string dataDir;
    uint64_t seed = 1;
    double seconds = 600.0;
    double fps = 60.0;
    InputMode input = InputMode::Still;
    std::optional<int> level;
    bool adScene = false;
};

constexpr const char* kUsage =
    "usage: wingbound-headless --data-dir DIR [--seed N] [--seconds S] [--fps F] [--input still|orbit]\n"
    "                          [--level N] [--ad-scene]\n"
    "  --data-dir DIR   folder of store.json and analytics.jsonl (created when missing)\n"
    "  --seed N         seed of the game's random numbers (default 1)\n"
    "  --seconds S      stop after S seconds of game time (default 600)\n"
    "  --fps F          frames of 1/F seconds of game time (default 60)\n"
    "  --input MODE     still: the joystick rests; orbit: it turns in a steady circle (default still)\n"
    "  --level N        store N as the record's level before the run\n"
    "  --ad-scene       play the ad variant of the scene\n";

[[noreturn]] void BadArguments(const std::string& problem) {
    std::fprintf(stderr, "wingbound-headless: %s\n%s", problem.c_str(), kUsage);
    std::exit(kExitBadArguments);
}

using wb::app::ParseInteger;
using wb::app::ParseNumber;

Options ParseArguments(const int argc, char** argv) {
    Options options;
    bool hasDataDir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--ad-scene") {
            options.adScene = true;
            continue;
        }
        const bool takesValue = flag == "--data-dir" || flag == "--seed" || flag == "--seconds" ||
                                flag == "--fps" || flag == "--input" || flag == "--level";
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
            const auto seconds = ParseNumber(value);
            if (!seconds || *seconds <= 0.0) BadArguments("--seconds needs a positive number, not " + value);
            options.seconds = *seconds;
        } else if (flag == "--fps") {
            const auto fps = ParseNumber(value);
            if (!fps || *fps <= 0.0) BadArguments("--fps needs a positive number, not " + value);
            options.fps = *fps;
        } else if (flag == "--input") {
            if (value == "still")
                options.input = InputMode::Still;
            else if (value == "orbit")
                options.input = InputMode::Orbit;
            else
                BadArguments("--input is still or orbit, not " + value);
        } else {
            const auto level = ParseInteger(value);
            if (!level || *level < 1 || *level > 1000000)
                BadArguments("--level needs a level number of 1 or more, not " + value);
            options.level = static_cast<int>(*level);
        }
    }
    if (!hasDataDir) BadArguments("--data-dir is required");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // --- set-up ----------------------------------------------------------------------------------------
    const Options options = ParseArguments(argc, argv);

    const std::optional<wb::Content> content = wb::app::LoadContent("wingbound-headless");
    if (!content) return kExitBadContent;

    wb::Engine engine;
    engine.SetStore(std::make_unique<wb::FileKeyValueStore>(options.dataDir));
    engine.analytics().AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(options.dataDir));
    engine.random().SetSeed(options.seed);
    if (options.level) wb::StorePlayerLevel(engine.store(), *options.level);

    // Before the scene loads: the tracker reads the wallet the run starts with.
    wb::RunTracker run(engine, options.adScene);
    wb::RegisterGameScenes(engine, *content, {options.adScene});
    engine.scenes().LoadScene(wb::kGameSceneName);

    const float frameTime = static_cast<float>(1.0 / options.fps);

    // --- loop ------------------------------------------------------------------------------------------
    while (engine.time().time < options.seconds && !run.isOver()) {
        if (options.input == InputMode::Orbit) {
            const float angle = static_cast<float>(engine.time().time) * kTwoPi / kOrbitPeriodSeconds;
            engine.input().SetAxis({std::cos(angle), std::sin(angle)});
        }
        engine.Step(frameTime);
        run.AfterFrame();
    }
    std::printf("%s\n", run.Line().dump().c_str());

    // --- shut-down: the engine unloads the scene as it goes ----------------------------------------------
    return 0;
}
