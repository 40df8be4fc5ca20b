#pragma once

// The last run's replay, shared by the programs: recording each run of the game scene beside the record,
// and reading one back with what the game put into it (the scene's options, the headless runner's picks).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/GameSceneBuilder.h"
#include "content/RunTracker.h"
#include "content/SkillPicker.h"
#include "devtools/DevToolsOptions.h"
#include "platform/core/Engine.h"
#include "platform/input/InputReplay.h"
#include "run/SceneNames.h"

namespace wb::app {

// The replay's file in the data folder, beside store.json.
inline constexpr const char* kLastRunFile = "lastrun.replay";

// What the game writes into a replay's "game" object, and reads from it to play the run the same way.
struct ReplayGame {
    GameSceneOptions scene;
    bool fpsLabel = false;
    std::optional<HandGestures::handType> hand;
    // Who answered the skill menus when nobody tapped them (the headless runner): the rule and the state
    // of its generator as the run began.
    std::optional<SkillPick> pick;
    std::array<uint32_t, 4> pickRandom{};
    // Where it was recorded: "desktop", "web" or "headless".
    std::string platform;

    std::string ToJson() const {
        nlohmann::ordered_json game;
        game["platform"] = platform;
        game["adScene"] = scene.isAdScene;
        game["stressEnemies"] = scene.stressEnemies;
        game["fpsLabel"] = fpsLabel;
        if (hand) game["hand"] = static_cast<int>(*hand);
        if (pick) {
            constexpr const char* kPickNames[] = {"first", "random", "best"};
            game["pick"] = kPickNames[static_cast<int>(*pick)];
            game["pickRandom"] = pickRandom;
        }
        return game.dump();
    }

    // Unknown members are passed over: the engine has read the frames already, and a replay of a newer
    // game still plays what it can. A member of the wrong kind is refused.
    static std::optional<ReplayGame> FromJson(const std::string& text, std::string& error) {
        const nlohmann::json game = nlohmann::json::parse(text, nullptr, false);
        const auto refuse = [&error](const std::string& expected) {
            error = "expected game's " + expected;
            return std::nullopt;
        };
        // A whole number from 0 to `most`, or nothing when the member is missing.
        const auto count = [&game](const char* name, const unsigned long long most) -> std::optional<int> {
            const nlohmann::json& value = game[name];
            if (!value.is_number_unsigned() || value.get<unsigned long long>() > most) return std::nullopt;
            return static_cast<int>(value.get<unsigned long long>());
        };
        if (!game.is_object()) return refuse("members as an object");
        ReplayGame result;
        for (const auto& [name, flag] :
             {std::pair{"adScene", &result.scene.isAdScene}, std::pair{"fpsLabel", &result.fpsLabel}}) {
            if (!game.contains(name)) continue;
            if (!game[name].is_boolean()) return refuse(std::string(name) + " as true or false");
            *flag = game[name].get<bool>();
        }
        if (game.contains("platform") && game["platform"].is_string())
            result.platform = game["platform"].get<std::string>();
        if (game.contains("stressEnemies")) {
            const std::optional<int> enemies = count("stressEnemies", 100000);
            if (!enemies) return refuse("stressEnemies as a whole number from 0 to 100000");
            result.scene.stressEnemies = *enemies;
        }
        if (game.contains("hand")) {
            const std::optional<int> mode = count("hand", 3);
            if (!mode) return refuse("hand as a mode from 0 to 3");
            result.hand = static_cast<HandGestures::handType>(*mode);
        }
        if (game.contains("pick")) {
            result.pick =
                game["pick"].is_string() ? ParseSkillPick(game["pick"].get<std::string>()) : std::nullopt;
            if (!result.pick) return refuse("pick as first, random or best");
            if (!game.contains("pickRandom") || !game["pickRandom"].is_array() ||
                game["pickRandom"].size() != 4)
                return refuse("pickRandom as 4 whole numbers");
            for (size_t i = 0; i < 4; ++i) {
                const nlohmann::json& word = game["pickRandom"][i];
                if (!word.is_number_unsigned() || word.get<unsigned long long>() > 0xffffffffull)
                    return refuse("pickRandom as 4 whole numbers");
                result.pickRandom[i] = static_cast<uint32_t>(word.get<unsigned long long>());
            }
        }
        return result;
    }

    DevToolsOptions Overlays() const {
        DevToolsOptions overlays;
        overlays.fpsLabel = fpsLabel;
        overlays.hand = hand;
        return overlays;
    }
};

// A replay file read whole, its game object understood; on a fault, one line on standard error naming the
// file, the line and what was expected.
struct LoadedReplay {
    Replay replay;
    ReplayGame game;
};

inline std::optional<LoadedReplay> ReadReplayText(const std::string& text, const std::string& name,
                                                  std::string& error) {
    LoadedReplay loaded;
    if (!ReplayText::Read(text, name, loaded.replay, error)) return std::nullopt;
    std::string problem;
    const std::optional<ReplayGame> game = ReplayGame::FromJson(loaded.replay.game, problem);
    if (!game) {
        error = name + ": line 1: " + problem;
        return std::nullopt;
    }
    loaded.game = *game;
    return loaded;
}

inline std::optional<LoadedReplay> ReadReplayFile(const std::string& path, const char* program) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", program, path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    std::optional<LoadedReplay> loaded = ReadReplayText(text.str(), path, error);
    if (!loaded) std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return loaded;
}

// Writes the text whole under a temporary name, then renames it over `path`, so a crash leaves the old
// replay or the new one.
inline bool WriteReplayFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.flush()) return false;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    return !renameError;
}

// Records each run of the game scene, from the moment its scene is built, and hands the replay to `save`
// when the run ends (won or lost), when its scene is left unfinished, or at Stop. Register it after every
// device listener, and call AfterFrame after each frame with the program's run tracker.
class LastRunRecorder : public FrameListener {
public:
    using Save = std::function<void(const std::string& text)>;

    LastRunRecorder(Engine& engine, std::string gameJson, Save save)
        : engine(engine),
          recorder(engine),
          game(std::move(gameJson)),
          save(std::move(save)) {}

    void BeforeSceneSwitch(const int buildIndex) override {
        // A run left before its end (the settings' menu button) is kept without an end line.
        if (recorder.isRecording()) Keep("");
        if (buildIndex == engine.scenes().BuildIndexOf(kGameSceneName)) recorder.Begin(game);
    }

    void AfterPoll(FrameInput& frame) override { recorder.AfterPoll(frame); }

    void AfterFrame(const RunTracker& run) {
        if (recorder.isRecording() && run.isOver()) Keep(run.Line().dump());
    }

    // The page is hidden, and may never come back: the run so far is kept, with the line it stands at, and
    // recording goes on.
    void KeepSoFar(const RunTracker& run) {
        if (recorder.isRecording()) save(recorder.text() + ReplayText::EndLine(run.Line().dump()));
    }

    // The program ends: a run under way is kept with the line it stands at.
    void Stop(const RunTracker& run) {
        if (recorder.isRecording()) Keep(run.Line().dump());
    }

    const InputRecorder& inputRecorder() const { return recorder; }

private:
    void Keep(const std::string& endJson) {
        recorder.Finish(endJson);
        save(recorder.text());
    }

    Engine& engine;
    InputRecorder recorder;
    std::string game;
    Save save;
};

}  // namespace wb::app
