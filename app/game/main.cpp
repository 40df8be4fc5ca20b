// wingbound: the game on a desktop, in a window with sound; it opens on the menu. With --screenshot it
// plays a seeded scene for a number of frames of fixed length in a hidden window and writes the last frame
// as a PNG. Each run's input is kept as lastrun.replay in the data folder; --replay shows one again.
//
//   wingbound [--data-dir DIR] [--screenshot FILE.png --frames N] [--seed S] [--size WxH] [--stats]
//             [--stress E] [--level N] [--scene Menu|GameScene] [--boss-fight] [--stick X,Y]
//             [--fps-label] [--hand MODE] [--record [DIR] [--record-frames N] [--record-rate R]]
//             [--open-settings] [--safe-area T,R,B,L] [--hero-hp N] [--labels FILE.json] [--plain-labels]
//             [--next-stage]
//   wingbound --replay FILE

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlApi.h"
#include "backends/gl/GlFramebuffer.h"
#include "backends/gl/GlRenderer.h"
#include "backends/glfw/DesktopPreferences.h"
#include "backends/glfw/GlfwWindow.h"
#include "backends/openal/OpenAlAudioBackend.h"
#include "common/CommandLine.h"
#include "common/LoadContent.h"
#include "common/Replays.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "devtools/DevToolsOptions.h"
#include "game/PngFile.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/math/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileKeyValueStore.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "projectiles/Bullet.h"
#include "run/GameManager.h"
#include "run/LevelManager.h"

namespace {

// Exit codes by kind of failure. 1 also covers a renderer that cannot be built, and 3 an
// off-screen image that cannot be made.
constexpr int kExitBadContent = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitNoDisplay = 3;
constexpr int kExitCannotWrite = 4;

// A screenshot run advances by frames of this length, so the same seed gives the same picture.
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;
constexpr int kMaxFrames = 1000000;
constexpr int kMaxStress = 100000;
constexpr int kMaxSide = 8192;
constexpr int kMaxRecordRate = 240;

struct Options {
    // Flags that set up a shot by acting on the run from outside its input, which a replay cannot repeat.
    bool reachesIntoTheRun() const { return bossFight || nextStage || heroHp.has_value(); }

    std::filesystem::path dataDir = wb::DefaultDataFolder();
    std::string screenshot;
    int frames = 0;
    uint64_t seed = 1;
    bool seeded = false;
    int width = 540;
    int height = 960;
    bool stats = false;
    int stress = 0;
    std::optional<int> level;
    std::string scene = wb::kMenuSceneName;
    wb::DevToolsOptions devtools;
    // --record without a folder: one under the data folder, chosen once the data folder is known.
    bool recordIntoDataDir = false;
    bool bossFight = false;
    std::optional<wb::Vector2> stick;
    // A phone's notch and home bar on a desktop window, for screenshots of how the interface avoids them.
    std::optional<wb::SafeArea> safeArea;
    // A replay to show in place of the menu, on a store in memory: the player's own record is untouched.
    std::string replay;
    bool openSettings = false;
    std::optional<int> heroHp;
    // Where the screenshot's labels are listed, for the contrast check.
    std::string labels;
    bool plainLabels = false;
    bool nextStage = false;
};

// Where `--record` writes when no folder follows it.
constexpr const char* kRecorderFolder = "ScreenRecorder";

constexpr const char* kUsage =
    "usage: wingbound [--data-dir DIR] [--screenshot FILE.png --frames N] [--seed S] [--size WxH]\n"
    "                 [--stats] [--stress E] [--level N] [--scene Menu|GameScene] [--boss-fight]\n"
    "                 [--stick X,Y] [--open-settings] [--fps-label] [--hand MODE]\n"
    "                 [--record [DIR] [--record-frames N] [--record-rate R]] [--safe-area T,R,B,L]\n"
    "                 [--hero-hp N]\n"
    "                 [--labels FILE.json] [--plain-labels] [--next-stage]\n"
    "  --data-dir DIR       folder of store.json and analytics.jsonl (default: the user's data folder)\n"
    "  --screenshot FILE    play N frames of 1/60 s in a hidden window and write the last one as PNG\n"
    "  --frames N           frames to play (with --screenshot: required; otherwise the game quits after N)\n"
    "  --seed S             seed of the game's random numbers (default 1 for screenshots)\n"
    "  --size WxH           window size (default 540x960, a phone held upright)\n"
    "  --stats              print the last frame's draw calls, triangles, enemies and bullets as JSON\n"
    "  --stress E           keep E enemies alive on a wide ring around the hero\n"
    "  --level N            store N as the record's level before the run\n"
    "  --scene NAME         the scene to open: Menu (the default) or GameScene, a run at once\n"
    "  --boss-fight         in GameScene, meet the last stage's quota after the first frame: a boss level\n"
    "                       goes on to its boss fight (the stored level chooses the boss)\n"
    "  --fps-label          show the frame rate, averaged over 50 frames, in the top left corner\n"
    "  --hand MODE          a hand follows the pointer: neverClose, CloseafterClick, CloseAfterTime or\n"
    "                       drawOnlyHolding\n"
    "  --record [DIR]       write the first scene's frames as DIR/frame0.bmp, frame1.bmp, ... (default DIR:\n"
    "                       ScreenRecorder in the data folder)\n"
    "  --record-frames N    frames to record (default from content/devtools.json)\n"
    "  --record-rate R      frames recorded per second of game time; the game runs at that rate meanwhile\n"
    "  --stick X,Y          hold the steering stick there all along (each from -1 to 1), as a still thumb\n"
    "  --safe-area T,R,B,L  pixels of the top, right, bottom and left edges a phone would cover (a notch,\n"
    "                       a home bar): the interface keeps out of them and a notch is drawn at the top\n"
    "  --replay FILE        show a kept run again (such as the data folder's lastrun.replay) from the\n"
    "                       record it started with, in a window of its screen's size, then play on;\n"
    "                       prints the line the run ends with. Every run is kept as lastrun.replay in\n"
    "                       the data folder but a screenshot's and one set up by --boss-fight,\n"
    "                       --next-stage or --hero-hp\n"
    "  --open-settings      in GameScene, open the settings panel after the first frame\n"
    "  --hero-hp N          in GameScene, leave the hero N hit points after the first frame (for a shot of\n"
    "                       the low-health warning)\n"
    "  --labels FILE        with --screenshot, list where each label of the last frame is drawn, its text,\n"
    "                       colour and outline, as JSON (pixels from the picture's top left)\n"
    "  --plain-labels       draw every label without its outline (to show what the outline is for)\n"
    "  --next-stage         in GameScene, meet the first stage's quota after the first frame: the \"NEXT\n"
    "                       STAGE\" banner shows over the teleporting hero\n";

// Callers count on this not returning: after a failed check they go on to dereference the parsed
// number without a further test.
[[noreturn]] void BadArguments(const std::string& problem) {
    std::fprintf(stderr, "wingbound: %s\n%s", problem.c_str(), kUsage);
    std::exit(kExitBadArguments);
}

int PositiveInteger(const std::string& flag, const std::string& value, const long long most) {
    const auto number = wb::app::ParseInteger(value);
    // The range is tested on the long long, before the cast to int could cut anything off. Empty
    // text and text such as "12a" arrive here as no number at all.
    if (!number || *number < 1 || *number > most)
        BadArguments(flag + " needs a whole number from 1 to " + std::to_string(most) + ", not " + value);
    return static_cast<int>(*number);
}

// Four whole numbers of pixels, top, right, bottom and left, as CSS lists a box's edges.
wb::SafeArea ParseSafeArea(const std::string& value) {
    float edges[4] = {};
    size_t start = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const size_t comma = value.find(',', start);
        if ((comma == std::string::npos) != (edge == 3)) start = std::string::npos;
        const auto number =
            start == std::string::npos ? std::nullopt : wb::app::ParseInteger(value.substr(start, comma - start));
        if (!number || *number < 0 || *number > kMaxSide)
            BadArguments("--safe-area is TOP,RIGHT,BOTTOM,LEFT in pixels, for example 90,0,60,0, not " + value);
        edges[edge] = static_cast<float>(*number);
        start = comma == std::string::npos ? comma : comma + 1;
    }
    return {edges[0], edges[1], edges[2], edges[3]};
}

Options ParseArguments(const int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::printf("%s", kUsage);
            std::exit(0);
        }
        if (flag == "--stats") {
            options.stats = true;
            continue;
        }
        if (flag == "--fps-label") {
            options.devtools.fpsLabel = true;
            continue;
        }
        if (flag == "--record") {
            options.devtools.record.enabled = true;
            // The folder is optional: what follows may be the next flag.
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
                options.devtools.record.folder = argv[++i];
                if (options.devtools.record.folder.empty()) BadArguments("--record needs a folder");
            } else {
                options.recordIntoDataDir = true;
            }
            continue;
        }
        if (flag == "--boss-fight") {
            options.bossFight = true;
            continue;
        }
        if (flag == "--open-settings") {
            options.openSettings = true;
            continue;
        }
        if (flag == "--plain-labels") {
            options.plainLabels = true;
            continue;
        }
        if (flag == "--next-stage") {
            options.nextStage = true;
            continue;
        }
        const bool takesValue = flag == "--data-dir" || flag == "--screenshot" || flag == "--frames" ||
                                flag == "--seed" || flag == "--size" || flag == "--stress" ||
                                flag == "--level" || flag == "--scene" || flag == "--hand" ||
                                flag == "--record-frames" || flag == "--record-rate" || flag == "--stick" ||
                                flag == "--safe-area" || flag == "--replay" || flag == "--hero-hp" ||
                                flag == "--labels";
        if (!takesValue) BadArguments("unknown argument " + flag);
        if (i + 1 >= argc) BadArguments(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--data-dir") {
            if (value.empty()) BadArguments("--data-dir needs a folder");
            options.dataDir = value;
        } else if (flag == "--screenshot") {
            if (value.empty()) BadArguments("--screenshot needs a file name");
            options.screenshot = value;
        } else if (flag == "--frames") {
            options.frames = PositiveInteger(flag, value, kMaxFrames);
        } else if (flag == "--seed") {
            const auto seed = wb::app::ParseInteger(value);
            if (!seed || *seed < 0) BadArguments("--seed needs a whole number of 0 or more, not " + value);
            options.seed = static_cast<uint64_t>(*seed);
            options.seeded = true;
        } else if (flag == "--size") {
            const size_t x = value.find('x');
            if (x == std::string::npos)
                BadArguments("--size is WIDTHxHEIGHT, for example 540x960, not " + value);
            options.width = PositiveInteger("--size", value.substr(0, x), kMaxSide);
            options.height = PositiveInteger("--size", value.substr(x + 1), kMaxSide);
        } else if (flag == "--scene") {
            if (value != wb::kMenuSceneName && value != wb::kGameSceneName)
                BadArguments(std::string("--scene is ") + wb::kMenuSceneName + " or " + wb::kGameSceneName +
                             ", not " + value);
            options.scene = value;
        } else if (flag == "--hand") {
            const auto mode = wb::app::ParseHandMode(value);
            if (!mode) BadArguments(std::string("--hand is ") + wb::app::kHandModes + ", not " + value);
            options.devtools.hand = *mode;
        } else if (flag == "--record-frames") {
            options.devtools.record.maxFrames = PositiveInteger(flag, value, kMaxFrames);
        } else if (flag == "--record-rate") {
            options.devtools.record.frameRate = PositiveInteger(flag, value, kMaxRecordRate);
        } else if (flag == "--stick") {
            const size_t comma = value.find(',');
            const auto x = wb::app::ParseNumber(value.substr(0, comma));
            const auto y =
                comma == std::string::npos ? std::nullopt : wb::app::ParseNumber(value.substr(comma + 1));
            if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0)
                BadArguments("--stick is X,Y with each from -1 to 1, for example 0.9,0.4, not " + value);
            options.stick = wb::Vector2(static_cast<float>(*x), static_cast<float>(*y));
        } else if (flag == "--safe-area") {
            options.safeArea = ParseSafeArea(value);
        } else if (flag == "--replay") {
            if (value.empty()) BadArguments("--replay needs a file");
            options.replay = value;
        } else if (flag == "--labels") {
            if (value.empty()) BadArguments("--labels needs a file name");
            options.labels = value;
        } else if (flag == "--stress") {
            options.stress = PositiveInteger(flag, value, kMaxStress);
        } else if (flag == "--hero-hp") {
            options.heroHp = PositiveInteger(flag, value, kMaxFrames);
        } else {
            options.level = PositiveInteger(flag, value, 1000000);
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) BadArguments("--screenshot needs --frames N");
    if (!options.replay.empty() && (!options.screenshot.empty() || options.seeded || options.level ||
                                    options.stress > 0 || options.reachesIntoTheRun() || options.stick))
        BadArguments("--replay brings its own seed, level, scene and input");
    if (!options.labels.empty() && options.screenshot.empty()) BadArguments("--labels goes with --screenshot");
    const wb::RecordOptions& record = options.devtools.record;
    if (!record.enabled && (record.maxFrames > 0 || record.frameRate > 0))
        BadArguments("--record-frames and --record-rate go with --record");
    if (options.recordIntoDataDir) options.devtools.record.folder = options.dataDir / kRecorderFolder;
    return options;
}

// Holds the steering stick where --stick put it, over what the window reads from the devices.
class HeldStick : public wb::FrameListener {
public:
    explicit HeldStick(const wb::Vector2 _axis) : axis(_axis) {}
    void PollInput(wb::Input& input) override { input.SetAxis(axis); }

private:
    wb::Vector2 axis;
};

// The notch a --safe-area run simulates: a black cut-out in the middle of the covered top strip, drawn over
// the finished frame as a phone's glass would hide it.
void DrawNotch(const wb::Screen& screen) {
    const int height = static_cast<int>(screen.safeArea.top * 0.8f);
    if (height <= 0) return;
    const int width = screen.width * 2 / 5;
    glEnable(GL_SCISSOR_TEST);
    glScissor((screen.width - width) / 2, screen.height - height, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The window's size for a replay: the recorded screen in points, so the interface lays out as it did.
void SizeForReplay(Options& options, const wb::Replay& replay) {
    const wb::Screen& screen = replay.frames.front().screen;
    const float ratio = screen.pixelRatio > 0.0f ? screen.pixelRatio : 1.0f;
    options.width = std::clamp(static_cast<int>(std::lround(screen.width / ratio)), 1, kMaxSide);
    options.height = std::clamp(static_cast<int>(std::lround(screen.height / ratio)), 1, kMaxSide);
}

// What a desktop run writes into its replay: the scene's options and the overlays shown.
std::string ReplayGameJson(const Options& options) {
    wb::app::ReplayGame game;
    game.platform = "desktop";
    game.scene.stressEnemies = options.stress;
    game.fpsLabel = options.devtools.fpsLabel;
    game.hand = options.devtools.hand;
    return game.ToJson();
}

// Bullets in flight: the pool keeps the rest inactive.
int CountActiveBullets(const wb::Scene& scene) {
    return static_cast<int>(scene.FindObjectsOfType<wb::Bullet>().size());
}

// As if the run had met its last stage's quota (or only its first one's): the level manager ends the
// stages its own way, on a boss level with the boss fight.
void MeetTheQuota(const bool last) {
    wb::LevelManager* const levels = wb::LevelManager::levelManager;
    if (levels == nullptr || levels->stageDatas.empty()) return;
    if (last) levels->stageDatas.erase(levels->stageDatas.begin(), levels->stageDatas.end() - 1);
    wb::PlayerController::playerController->deadEnemyCount = levels->stageDatas.front().stageEnemyCount;
    levels->CheckEnemyCount();
}

// As if the hero had been hit down to `hp` (never above its full health).
void LeaveTheHero(const int hp) {
    wb::PlayerController* const hero = wb::PlayerController::playerController;
    if (hero == nullptr || hero->playerStats == nullptr) return;
    wb::PlayerStats& stats = *hero->playerStats;
    stats.SetHeal(std::min(static_cast<float>(hp), hero->startHp) - stats.hp);
}

nlohmann::ordered_json ColorJson(const wb::Color color) { return {color.r, color.g, color.b, color.a}; }

// Every label drawn on the screen in the last frame: its rectangle in the picture's pixels (top left
// origin, as the PNG stores rows), its text, colour and outline. Labels of world canvases move with the
// scene and are left out.
bool WriteLabels(const std::string& path, const wb::Scene& scene, const int height) {
    nlohmann::ordered_json labels = nlohmann::ordered_json::array();
    if (const wb::EventSystem* events = scene.FindObjectOfType<wb::EventSystem>()) {
        wb::UiDrawList list;
        list.Build(*events);
        for (const wb::UiDrawList::Item& item : list.items()) {
            if (item.text == nullptr || item.inWorld || item.text->text.empty()) continue;
            const wb::Text& text = *item.text;
            const wb::Rect& rect = item.screenRect;
            nlohmann::ordered_json label;
            label["name"] = text.gameObject().name;
            label["text"] = text.text;
            label["rect"] = {rect.x, static_cast<float>(height) - rect.yMax(), rect.width, rect.height};
            label["color"] = ColorJson(item.color);
            const float outline = std::min(text.outlineWidth, wb::Text::kMaxOutlineWidth);
            label["outlineColor"] = ColorJson(text.DrawnOutlineColor(item.color));
            label["outlinePixels"] = outline * static_cast<float>(text.fontSize) * item.pixelScale;
            labels.push_back(label);
        }
    }
    std::ofstream out(path);
    out << labels.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // --- set-up ----------------------------------------------------------------------------------------
    Options options = ParseArguments(argc, argv);
    const bool screenshotRun = !options.screenshot.empty();

    const std::optional<wb::Content> content = wb::app::LoadContent("wingbound");
    if (!content) return kExitBadContent;

    std::optional<wb::app::LoadedReplay> replay;
    if (!options.replay.empty()) {
        replay = wb::app::ReadReplayFile(options.replay, "wingbound");
        if (!replay) return kExitBadArguments;
        SizeForReplay(options, replay->replay);
        options.devtools = replay->game.Overlays();
    }

    std::string windowError;
    std::unique_ptr<wb::GlfwWindow> window = wb::GlfwWindow::Open(
        {.width = options.width, .height = options.height, .title = "Wingbound", .visible = !screenshotRun},
        windowError);
    if (!window) {
        std::fprintf(stderr, "wingbound: cannot open a window: %s\n", windowError.c_str());
        return kExitNoDisplay;
    }

    std::unique_ptr<wb::GlRenderer> renderer;
    try {
        renderer =
            std::make_unique<wb::GlRenderer>(wb::GlDialect::Desktop33, wb::GlFontAtlas::InstalledFontPath());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wingbound: %s\n", error.what());
        return kExitBadContent;
    }

    // Screenshots are drawn off-screen at exactly the asked size.
    std::unique_ptr<wb::GlFramebuffer> offscreen;
    if (screenshotRun) {
        offscreen = std::make_unique<wb::GlFramebuffer>(options.width, options.height);
        if (!offscreen->complete()) {
            std::fprintf(stderr, "wingbound: cannot make an off-screen image of %dx%d\n", options.width,
                         options.height);
            return kExitNoDisplay;
        }
        offscreen->Bind();
    }

    wb::Engine engine;
    wb::ReadDesktopPreferences(engine.device());
    engine.AddFrameListener(*window);
    std::optional<HeldStick> heldStick;
    if (options.stick) engine.AddFrameListener(heldStick.emplace(*options.stick));
    if (replay) {
        wb::InputPlayer::RestoreStore(replay->replay, engine.store());
    } else {
        engine.SetStore(std::make_unique<wb::FileKeyValueStore>(options.dataDir));
        engine.analytics().AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(options.dataDir));
    }
    if (screenshotRun || options.seeded) engine.random().SetSeed(options.seed);
    if (options.level) wb::StorePlayerLevel(engine.store(), *options.level);

    // A screenshot needs no sound; without a sound device the game plays silent.
    std::unique_ptr<wb::OpenAlAudioBackend> sound = screenshotRun ? nullptr : wb::OpenAlAudioBackend::Open();
    if (sound) engine.audio().SetBackend(sound.get());

    const wb::GameSceneOptions sceneOptions =
        replay ? replay->game.scene
               : wb::GameSceneOptions{.isAdScene = false, .stressEnemies = options.stress};
    wb::RegisterGameScenes(engine, *content, sceneOptions, options.devtools);

    // Registered after the window, so they see and replace the input as the game will read it.
    std::optional<wb::InputPlayer> player;
    std::optional<wb::app::LastRunRecorder> lastRun;
    const std::filesystem::path replayPath = options.dataDir / wb::app::kLastRunFile;
    if (replay) {
        wb::InputPlayer::RestoreStart(replay->replay, engine);
        engine.AddFrameListener(player.emplace(replay->replay));
    } else if (!screenshotRun && !options.reachesIntoTheRun()) {
        engine.AddFrameListener(
            lastRun.emplace(engine, ReplayGameJson(options), [&](const std::string& text) {
                if (!wb::app::WriteReplayFile(replayPath, text))
                    std::fprintf(stderr, "wingbound: cannot write %s\n", replayPath.c_str());
            }));
    }
    wb::RunTracker run(engine, sceneOptions.isAdScene);
    engine.scenes().LoadScene(replay ? wb::kGameSceneName : options.scene);
    bool replayShown = false;
    // A replay of the headless runner answers the skill menus as it did.
    wb::Random picks;
    if (replay) picks.SetState(replay->game.pickRandom);

    // --- loop ------------------------------------------------------------------------------------------
    double last = window->Now();
    // Frames of the whole session, across restarts.
    int frames = 0;
    while (!window->ShouldClose() && (options.frames == 0 || frames < options.frames)) {
        wb::Screen& screen = engine.screen();
        screen.width = offscreen ? offscreen->width() : window->framebufferWidth();
        screen.height = offscreen ? offscreen->height() : window->framebufferHeight();
        screen.pixelRatio = offscreen ? 1.0f : window->pixelRatio();
        if (options.safeArea) screen.safeArea = *options.safeArea;

        // Minimising the window pauses the run behind the settings panel, as leaving the page does.
        if (!screenshotRun) engine.SetApplicationPaused(window->isIconified());
        const double now = window->Now();
        engine.Step(screenshotRun ? kScreenshotFrameTime : static_cast<float>(now - last));
        last = now;
        ++frames;
        run.AfterFrame();
        if (lastRun) lastRun->AfterFrame(run);
        if (player && !replayShown && replay->game.pick) wb::PickSkill(*replay->game.pick, picks);
        if (player && !replayShown && (player->finished() || run.isOver())) {
            // The rest is live: the window's input plays on from where the replay left the run.
            replayShown = true;
            engine.RemoveFrameListener(*player);
            std::printf("%s\n", run.Line().dump().c_str());
            std::fflush(stdout);
        }
        if ((options.bossFight || options.nextStage) && frames == 1) MeetTheQuota(options.bossFight);
        if (options.openSettings && frames == 1 && wb::GameManager::gm != nullptr)
            wb::GameManager::gm->OpenSettingsPanel();
        if (options.heroHp && frames == 1) LeaveTheHero(*options.heroHp);

        if (wb::Scene* scene = engine.activeScene()) {
            if (options.plainLabels)
                for (wb::Text* text : scene->FindObjectsOfType<wb::Text>()) text->outlineWidth = 0.0f;
            renderer->Render(*scene, screen.width, screen.height);
        }
        if (options.safeArea) DrawNotch(screen);
        const bool lastFrame = options.frames > 0 && frames >= options.frames;
        if (lastFrame && screenshotRun) {
            const wb::RenderedFrame frame = wb::GlRenderer::ReadPixels(screen.width, screen.height);
            if (!wb::app::WritePng(options.screenshot, frame)) {
                std::fprintf(stderr, "wingbound: cannot write %s\n", options.screenshot.c_str());
                return kExitCannotWrite;
            }
            const wb::Scene* scene = engine.activeScene();
            if (!options.labels.empty() && (scene == nullptr || !WriteLabels(options.labels, *scene, screen.height))) {
                std::fprintf(stderr, "wingbound: cannot write %s\n", options.labels.c_str());
                return kExitCannotWrite;
            }
        }
        if (!offscreen) window->SwapBuffers();
        // The rate the game asks for (60 in play, the recorder's while it records): a fast machine waits
        // out the rest of the frame. Screenshots step fixed frames and never wait.
        if (const int rate = engine.time().targetFrameRate; rate > 0 && !screenshotRun) {
            const double frameEnd = now + 1.0 / rate;
            const double left = frameEnd - window->Now();
            if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }

    if (options.stats) {
        const wb::GameManager* gm = wb::GameManager::gm;
        const wb::Scene* scene = engine.activeScene();
        nlohmann::ordered_json line;
        line["drawCalls"] = renderer->stats().drawCalls;
        line["triangles"] = renderer->stats().triangles;
        line["enemies"] = gm != nullptr ? static_cast<int>(gm->enemies.size()) : 0;
        line["bullets"] = scene != nullptr ? CountActiveBullets(*scene) : 0;
        std::printf("%s\n", line.dump().c_str());
    }

    // --- shut-down: the scene goes before the renderer and the window that drew it ---------------------
    if (lastRun) lastRun->Stop(run);
    engine.audio().SetBackend(nullptr);
    return 0;
}
