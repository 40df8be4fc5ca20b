// wingbound (web): the game in a browser page. The page (web/index.html) lays out "#canvas" and loads
// this module; the game then runs one frame per animation frame of the browser, stores the record in
// localStorage and reports analytics to the console.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backends/gl/GlRenderer.h"
#include "backends/openal/OpenAlAudioBackend.h"
#include "backends/web/ConsoleAnalyticsSink.h"
#include "backends/web/LocalStorage.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebPage.h"
#include "common/LoadContent.h"
#include "content/GameScenes.h"
#include "content/RunTracker.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/storage/TextStorageKeyValueStore.h"
#include "platform/ui/RectTransform.h"

namespace {

// Embedded into the module at this path by the build (see app/CMakeLists.txt).
constexpr const char* kFontPath = "/assets/DejaVuSans-Bold.ttf";
// The localStorage item that holds the record, in the same JSON form as the desktop's store.json.
constexpr const char* kStoreName = "wingbound.store";

// Everything one page holds, for the page's whole life.
struct WebGame {
    std::unique_ptr<wb::WebCanvas> canvas;
    std::unique_ptr<wb::GlRenderer> renderer;
    wb::Engine engine;
    std::unique_ptr<wb::WebInput> input;
    std::unique_ptr<wb::OpenAlAudioBackend> sound;
    std::unique_ptr<wb::RunTracker> run;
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

void Frame(void* userData) {
    WebGame& game = *static_cast<WebGame*>(userData);
    game.canvas->Fit();
    wb::Screen& screen = game.engine.screen();
    screen.width = game.canvas->width();
    screen.height = game.canvas->height();
    screen.pixelRatio = game.canvas->pixelRatio();

    const double now = emscripten_get_now();
    game.engine.Step(static_cast<float>((now - game.lastFrameAt) / 1000.0));
    game.lastFrameAt = now;
    game.run->AfterFrame();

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

}  // namespace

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
    engine.SetStore(
        std::make_unique<wb::TextStorageKeyValueStore>(std::make_unique<wb::LocalStorage>(), kStoreName));
    engine.analytics().AddSink(std::make_unique<wb::ConsoleAnalyticsSink>());
    game->input = std::make_unique<wb::WebInput>(engine, *game->canvas);
    engine.AddFrameListener(*game->input);

    game->run = std::make_unique<wb::RunTracker>(engine, false);
    wb::RegisterGameScenes(engine, *content, {.isAdScene = false, .stressEnemies = 0});
    engine.scenes().LoadScene(wb::kGameSceneName);
    wb::WebPage::PublishState([game] { return game->run->Line().dump(); });
    wb::WebPage::PublishLocator(
        [game](const std::string& name) { return LocateElement(game->engine, name); });

    game->lastFrameAt = emscripten_get_now();
    emscripten_set_main_loop_arg(&Frame, game, 0, EM_FALSE);
    return 0;
}
