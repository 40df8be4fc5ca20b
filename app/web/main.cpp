// wingbound (web): the game in a browser page. The page (web/index.html) lays out "#canvas" and loads
// this module; the game then opens on the menu and runs one frame per animation frame of the browser,
// stores the record in localStorage and reports analytics to the console. The page's address may ask for
// the developer overlays: `?fps-label`, `?hand=MODE` (as `wingbound --hand`), `?record` (which the page
// cannot do: it has no threads, and says so once on the console). Each run's input is kept in localStorage
// as "wingbound.lastrun.replay" when the run ends, when it is left and when the page is hidden; the page
// (web/shell.js) downloads it on Shift+R.

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "backends/gl/GlRenderer.h"
#include "backends/openal/OpenAlAudioBackend.h"
#include "backends/web/ConsoleAnalyticsSink.h"
#include "backends/web/LocalStorage.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebDevice.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebPage.h"
#include "common/CommandLine.h"
#include "common/LoadContent.h"
#include "common/Replays.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "devtools/DevToolsOptions.h"
#include "enemies/EnemyController.h"
#include "menu/MainUpgrade.h"
#include "menu/MenuPlayerUpgradeAnim.h"
#include "menu/UpgaredeUI.h"
#include "menu/UpgradePlayerSkills.h"
#include "platform/analytics/Analytics.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/TextStorageKeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "run/AccessSettings.h"
#include "run/GameManager.h"

namespace {

// Embedded into the module at this path by the build (see app/CMakeLists.txt).
constexpr const char* kFontPath = "/assets/DejaVuSans-Bold.ttf";
// The localStorage item that holds the record, in the same JSON form as the desktop's store.json.
constexpr const char* kStoreName = "wingbound.store";
// The localStorage item that holds the last run's replay, the text of the desktop's lastrun.replay.
constexpr const char* kReplayName = "wingbound.lastrun.replay";

// Everything one page holds, for the page's whole life.
struct WebGame {
    std::unique_ptr<wb::WebCanvas> canvas;
    std::unique_ptr<wb::GlRenderer> renderer;
    wb::Engine engine;
    std::unique_ptr<wb::WebInput> input;
    std::unique_ptr<wb::OpenAlAudioBackend> sound;
    std::unique_ptr<wb::RunTracker> run;
    std::unique_ptr<wb::app::LastRunRecorder> lastRun;
    wb::LocalStorage replayStorage;
    // Frames of the active scene, counted from its load.
    int sceneFrames = 0;
    int sceneLoad = 0;
    double lastFrameAt = 0.0;
    bool firstFrameShown = false;
};

void Fail(const std::string& message) {
    std::fprintf(stderr, "wingbound: %s\n", message.c_str());
    wb::WebPage::ReportFatal(message);
}

// The first active UI element of that name, as [x, y, width, height] in screen pixels; "null" when there is
// none.
std::string LocateElement(const wb::Engine& engine, const std::string& name) {
    const wb::Scene* scene = engine.activeScene();
    const wb::GameObject* element = scene != nullptr ? scene->Find(name) : nullptr;
    if (element == nullptr || element->GetComponent<wb::RectTransform>() == nullptr) return "null";
    const wb::Rect bounds = wb::RectTransform::PlacementOf(*element).screenBounds();
    return nlohmann::json::array({bounds.x, bounds.y, bounds.width, bounds.height}).dump();
}

// The developer overlays the page's address asks for, as "?fps-label&hand=neverClose&record".
wb::DevToolsOptions OverlaysFromAddress() {
    wb::DevToolsOptions options;
    const std::string query = emscripten_run_script_string("window.location.search");
    size_t at = query.empty() || query[0] != '?' ? query.size() : 1;
    while (at < query.size()) {
        const size_t end = std::min(query.find('&', at), query.size());
        const std::string item = query.substr(at, end - at);
        const size_t equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        if (name == "fps-label") options.fpsLabel = true;
        if (name == "record") options.record.enabled = true;
        if (name == "hand") {
            options.hand = wb::app::ParseHandMode(value);
            if (!options.hand) std::fprintf(stderr, "wingbound: hand= is %s\n", wb::app::kHandModes);
        }
        at = end + 1;
    }
    return options;
}

// Listed enemies whose animation a freeze holds.
int FrozenEnemies() {
    const wb::GameManager* gm = wb::GameManager::gm;
    if (gm == nullptr) return 0;
    int frozen = 0;
    for (const wb::EnemyController* enemy : gm->enemies)
        if (enemy->state == wb::EnemyController::State::WAIT && enemy->anim != nullptr &&
            !enemy->anim->enabled())
            ++frozen;
    return frozen;
}

// The page's state: the run's line in the game scene; in the menu the wallet, the level of the next run,
// each upgrade's level and price, whether the hero celebrates a purchase and the loading bar's fill. Both
// say the scene and its frames.
std::string StateLine(WebGame& game) {
    nlohmann::ordered_json line = game.run->Line();
    const wb::Scene* scene = game.engine.activeScene();
    line["scene"] = scene != nullptr ? scene->name() : "";
    if (!line.contains("frames")) line["frames"] = game.sceneFrames;
    if (line.contains("liveEnemies")) line["frozen"] = FrozenEnemies();
    // The presentation settings in force, beside the runner's line (which they never change).
    const wb::AccessSettings access = wb::CurrentAccessSettings(game.engine);
    line["access"] = {{"reducedMotion", access.reducedMotion},
                      {"vibration", access.vibration},
                      {"colourBlindPalette", access.colourBlindPalette}};
    const wb::UpgradePlayerSkills* menu =
        scene != nullptr ? scene->FindObjectOfType<wb::UpgradePlayerSkills>() : nullptr;
    if (menu == nullptr) return line.dump();
    line["wallet"] = menu->wallet();
    line["level"] = menu->Record().playerLevel;
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
    for (const wb::UpgaredeUI* row : menu->upgaredeUIs)
        upgrades[std::string(wb::MainUpgrade::kUpgradeNames[row->index])] = {{"level", row->level},
                                                                             {"price", row->price}};
    line["upgrades"] = upgrades;
    line["celebrating"] = menu->playerUpgradeAnim->isUpgrade;
    line["loading"] = menu->isLoading() ? menu->loadingFill() : 0.0f;
    return line.dump();
}

void Frame(void* userData) {
    WebGame& game = *static_cast<WebGame*>(userData);
    game.canvas->Fit();
    wb::Screen& screen = game.engine.screen();
    screen.width = game.canvas->width();
    screen.height = game.canvas->height();
    screen.pixelRatio = game.canvas->pixelRatio();
    screen.safeArea = game.canvas->safeArea();

    const double now = emscripten_get_now();
    game.engine.Step(static_cast<float>((now - game.lastFrameAt) / 1000.0));
    game.lastFrameAt = now;
    game.run->AfterFrame();
    game.lastRun->AfterFrame(*game.run);
    if (game.engine.scenes().loadCount() != game.sceneLoad) {
        // The frame that just ended was the last of the scene it replaced.
        game.sceneLoad = game.engine.scenes().loadCount();
        game.sceneFrames = 0;
    } else {
        ++game.sceneFrames;
    }

    game.renderer->SetSceneScale(game.canvas->sceneScale());
    if (wb::Scene* scene = game.engine.activeScene())
        game.renderer->Render(*scene, screen.width, screen.height);
    if (!game.firstFrameShown) {
        game.firstFrameShown = true;
        wb::WebPage::NotifyFirstFrame();
        // The browser's audio takes tens of milliseconds to start, and nothing sounds before the first
        // gesture anyway: it opens once the first frame is on screen. The page resumes it on the first
        // real gesture; until then, and without any audio device, the game plays silent.
        game.sound = wb::OpenAlAudioBackend::Open();
        if (game.sound) game.engine.audio().SetBackend(game.sound.get());
    }
}

// The page's one game, for the page's callbacks.
WebGame* thePage = nullptr;

// The last run's replay into localStorage; a full or switched-off storage loses it, and says so.
void KeepReplay(WebGame& game, const std::string& text) {
    if (!game.replayStorage.Write(kReplayName, text))
        std::printf("wingbound: the last run's replay (%zu bytes) does not fit in this page's storage\n",
                    text.size());
}

}  // namespace

// clang-format off: JavaScript inside
EM_JS(void, wingbound_install_replay_keeper, (), {
    const keep = function() { if (document.hidden) _wingbound_keep_replay(); };
    document.addEventListener("visibilitychange", keep);
    window.addEventListener("pagehide", function() { _wingbound_keep_replay(); });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void wingbound_keep_replay() {
    if (thePage != nullptr && thePage->run) thePage->lastRun->KeepSoFar(*thePage->run);
}

int main() {
    const std::optional<wb::Content> content = wb::app::LoadContent("wingbound");
    if (!content) {
        wb::WebPage::ReportFatal("the game's content is damaged");
        return 1;
    }

    // Lives as long as the page: the browser calls Frame after main has returned.
    auto* game = new WebGame();
    std::string error;
    game->canvas = wb::WebCanvas::Open(error);
    if (!game->canvas) {
        Fail(error);
        return 1;
    }
    try {
        game->renderer = std::make_unique<wb::GlRenderer>(wb::GlDialect::Es30, kFontPath);
    } catch (const std::exception& problem) {
        Fail(problem.what());
        return 1;
    }

    wb::Engine& engine = game->engine;
    // The console's levels: information to console.log, errors to console.error.
    engine.log().SetSink([](const wb::Log::Level level, const std::string_view line) {
        std::fprintf(level == wb::Log::Level::Error ? stderr : stdout, "%.*s\n",
                     static_cast<int>(line.size()), line.data());
    });
    engine.SetStore(
        std::make_unique<wb::TextStorageKeyValueStore>(std::make_unique<wb::LocalStorage>(), kStoreName));
    engine.analytics().AddSink(std::make_unique<wb::ConsoleAnalyticsSink>());
    wb::ReadWebDevicePreferences(engine.device());
    game->input = std::make_unique<wb::WebInput>(engine, *game->canvas);
    engine.AddFrameListener(*game->input);
    const wb::DevToolsOptions overlays = OverlaysFromAddress();
    // After the devices: it keeps the input as the game reads it.
    wb::app::ReplayGame replayGame;
    replayGame.platform = "web";
    replayGame.fpsLabel = overlays.fpsLabel;
    replayGame.hand = overlays.hand;
    game->lastRun = std::make_unique<wb::app::LastRunRecorder>(
        engine, replayGame.ToJson(), [game](const std::string& text) { KeepReplay(*game, text); });
    engine.AddFrameListener(*game->lastRun);
    thePage = game;
    wingbound_install_replay_keeper();

    wb::RegisterGameScenes(engine, *content, {.isAdScene = false, .stressEnemies = 0}, overlays);
    engine.scenes().LoadScene(wb::kMenuSceneName);
    game->sceneLoad = engine.scenes().loadCount();
    // After the menu: the menu is the first reader of a fresh phone's record, and makes it with an empty
    // wallet; the tracker reads it when each run loads.
    game->run = std::make_unique<wb::RunTracker>(engine, false);
    wb::WebPage::PublishState([game] { return StateLine(*game); });
    wb::WebPage::PublishLocator(
        [game](const std::string& name) { return LocateElement(game->engine, name); });

    game->lastFrameAt = emscripten_get_now();
    emscripten_set_main_loop_arg(&Frame, game, 0, EM_FALSE);
    return 0;
}
