#include <gtest/gtest.h>

#include <memory>
#include <string>

// The desktop's recorder of the last run.
#include "../../../app/common/Replays.h"
#include "backends/glfw/GlfwWindow.h"
#include "content/RunTracker.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/random/Random.h"
#include "support/GameSceneFixture.h"

namespace wb {
namespace {

// The desktop game's order: the window polls its devices, the recorder after it keeps what the game will
// read. A stick set before the frame is the window's to replace (it steers from the keys and the gamepad
// it holds), so the replay holds the window's input, and plays to the same run without a window.
TEST(BackendsGlfwReplay, ARunRecordedBehindTheWindowPlaysAgainWithoutIt) {
    if (!GlfwWindow::HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    WindowOptions hidden;
    hidden.width = 270;
    hidden.height = 480;
    hidden.title = "wingbound replay test";
    hidden.visible = false;
    std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(hidden, error);
    ASSERT_NE(window, nullptr) << error;

    test::GameSceneFixture recorded(5);
    recorded.engine.AddFrameListener(*window);
    std::string kept;
    app::LastRunRecorder lastRun(recorded.engine, "{\"platform\":\"desktop\"}",
                                 [&kept](const std::string& text) { kept = text; });
    recorded.engine.AddFrameListener(lastRun);
    RunTracker recordedRun(recorded.engine, false);
    recorded.Load();
    Random jitter(8);
    for (int frame = 0; frame < 240; ++frame) {
        recorded.engine.screen().width = window->framebufferWidth();
        recorded.engine.screen().height = window->framebufferHeight();
        recorded.engine.input().SetAxis({1.0f, 0.0f});
        recorded.Frame((1.0f + jitter.value()) / 60.0f);
        recordedRun.AfterFrame();
        lastRun.AfterFrame(recordedRun);
    }
    lastRun.Stop(recordedRun);

    Replay replay;
    ASSERT_TRUE(ReplayText::Read(kept, "desktop", replay, error)) << error;
    ASSERT_EQ(replay.frames.size(), 240u);
    EXPECT_EQ(replay.frames[0].input.axis, Vector2()) << "the window's stick, not the one set before polling";
    EXPECT_EQ(replay.frames[0].screen.width, window->framebufferWidth());

    test::GameSceneFixture played(99);
    InputPlayer::RestoreStore(replay, played.engine.store());
    InputPlayer::RestoreStart(replay, played.engine);
    RunTracker playedRun(played.engine, false);
    InputPlayer player(replay);
    played.engine.AddFrameListener(player);
    played.Load();
    while (!player.finished()) {
        played.Frame(1.0f);
        playedRun.AfterFrame();
    }
    EXPECT_EQ(playedRun.Line().dump(), replay.end);
    EXPECT_EQ(played.hero().transform().position(), recorded.hero().transform().position());
}

}  // namespace
}  // namespace wb
