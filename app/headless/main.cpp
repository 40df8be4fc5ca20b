// wingbound-headless: plays one run of "GameScene" without a screen, as fast as the machine goes, and
// prints how it ended as one JSON line.
//
//   wingbound-headless --data-dir DIR [--seed N] [--seconds S] [--fps F] [--input still|orbit] [--level N]
//                      [--ad-scene]

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "content/GameScenes.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/storage/FileKeyValueStore.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"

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

std::optional<long long> ParseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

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

double Rounded(const double value) { return std::round(value * 1000.0) / 1000.0; }

}  // namespace

int main(int argc, char** argv) {
    // --- set-up ----------------------------------------------------------------------------------------
    const Options options = ParseArguments(argc, argv);

    wb::Content content;
    try {
        content = wb::ContentLoader::LoadEmbedded();
    } catch (const wb::ContentError& error) {
        std::fprintf(stderr, "wingbound-headless: bad content: %s\n", error.what());
        return kExitBadContent;
    }

    wb::Engine engine;
    engine.SetStore(std::make_unique<wb::FileKeyValueStore>(options.dataDir));
    engine.analytics().AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(options.dataDir));
    engine.random().SetSeed(options.seed);
    if (options.level) wb::StorePlayerLevel(engine.store(), *options.level);

    // The wallet before the run, to tell what the run banked.
    const int walletBefore = wb::GameManager::ReadData(engine.store()).playerMoney;

    wb::RegisterGameScenes(engine, content, {options.adScene});
    engine.scenes().LoadScene(wb::kGameSceneName);

    const float frameTime = static_cast<float>(1.0 / options.fps);
    int frames = 0;
    int level = 0;
    std::string result = "running";

    // --- loop ------------------------------------------------------------------------------------------
    while (engine.time().time < options.seconds) {
        if (options.input == InputMode::Orbit) {
            const float angle = static_cast<float>(engine.time().time) * kTwoPi / kOrbitPeriodSeconds;
            engine.input().SetAxis({std::cos(angle), std::sin(angle)});
        }
        engine.Step(frameTime);
        ++frames;

        const wb::GameManager& gm = *wb::GameManager::gm;
        // The run's level number, read by the game manager before the first frame (a win raises it).
        if (frames == 1) level = gm.level;
        if (gm.winPanel->activeInHierarchy()) result = "won";
        if (gm.losePanel->activeInHierarchy()) result = "lost";
        if (result != "running") break;
    }

    const wb::GameManager& gm = *wb::GameManager::gm;
    const wb::LevelManager& levels = *wb::LevelManager::levelManager;
    const wb::PlayerController& hero = *wb::PlayerController::playerController;
    const wb::Vector3 heroPosition = hero.transform().position();
    nlohmann::ordered_json line;
    line["result"] = result;
    line["level"] = level;
    line["stage"] = levels.stageCounter;
    line["stages"] = levels.stageMaxCount;
    line["kills"] = hero.deadEnemyCount;
    line["hp"] = Rounded(hero.playerStats->hp);
    // What the run put into the stored wallet when it ended; a pickup still flying then reaches the coin
    // counter but not the record. A run still going, or a lost ad run (which stores nothing), reports the
    // money it holds.
    const bool banked = result == "won" || (result == "lost" && !options.adScene);
    line["money"] = banked ? wb::GameManager::ReadData(engine.store()).playerMoney - walletBefore
                           : hero.playerStats->money;
    line["seconds"] = Rounded(engine.time().time);
    line["frames"] = frames;
    line["liveEnemies"] = static_cast<int>(gm.enemies.size());
    line["hero"] = {{"x", Rounded(heroPosition.x)}, {"z", Rounded(heroPosition.z)}};
    std::printf("%s\n", line.dump().c_str());

    // --- shut-down: the engine unloads the scene as it goes ----------------------------------------------
    return 0;
}
