/*
 * Checks how an engine's log delivers its lines. A sink installed through SetSink receives the
 * level and text of each line, and calls from several threads reach it one at a time. With no sink
 * set, lines go to standard error, where errors carry a prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"

namespace wb {
namespace {

TEST(EngineLog, LinesFromSeveralThreadsArriveWhole) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build runs without threads";
#endif
    Engine engine;
    std::vector<std::string> lines;
    // The vector has no lock of its own, so these push_backs are sound only because the log calls
    // the sink for one line at a time.
    engine.log().SetSink([&](Log::Level level, std::string_view text) {
        lines.push_back((level == Log::Level::Error ? "E " : "I ") + std::string(text));
    });
    engine.log().Info("Capturing to: frames/");
    // A writer thread logs while the main thread does; the sink never sees two lines at once.
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i) engine.log().Info("from the writer");
    });
    for (int i = 0; i < 200; ++i) engine.log().Error("from the main thread");
    writer.join();

    // One opening line plus 200 from each thread; the join above lets the vector be read here
    // without a race.
    ASSERT_EQ(lines.size(), 401u);
    EXPECT_EQ(lines.front(), "I Capturing to: frames/");
    int writerLines = 0;
    for (const std::string& line : lines) {
        EXPECT_TRUE(line == "I Capturing to: frames/" || line == "I from the writer" ||
                    line == "E from the main thread")
            << line;
        writerLines += line == "I from the writer";
    }
    EXPECT_EQ(writerLines, 200);
}

TEST(EngineLog, WithoutASinkLinesGoToStandardError) {
    Engine engine;
    testing::internal::CaptureStderr();
    engine.log().Info("Frame 30");
    engine.log().Error("no camera");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Frame 30\nerror: no camera\n");
}

}  // namespace
}  // namespace wb
