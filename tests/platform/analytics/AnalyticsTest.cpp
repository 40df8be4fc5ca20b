/*
 * Checks that the analytics facade numbers reports from 1 and passes them to the sinks attached at
 * that moment, and that the JSON Lines sink stores them as whole lines in analytics.jsonl. The
 * facade tests read back through a list that the recording sink shares before it is moved into the
 * facade; the file tests compare the complete text of the file. The sequence belongs to the
 * facade, so it advances with or without a working sink and starts again with a new facade, while
 * the file keeps growing. The failure tests capture stderr and expect a single line of complaint
 * while reporting carries on.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/Engine.h"
#include "platform/storage/FillingDisk.h"
#include "platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Makes one report of every kind, in a fixed order.
void ReportEveryKind(wb::Analytics& analytics) {
    // These five calls take five sequence numbers, so on a fresh facade the last report is 5 and
    // the next would be 6. The expected table, the expected file text and that 6 all depend on
    // this order.
    analytics.LevelStarted("12");
    analytics.LevelCompleted();
    analytics.LevelFailed();
    analytics.TutorialStepCompleted();
    analytics.TutorialStepFailed();
}

TEST(AnalyticsFacade, NumbersReportsInOrderAndGivesThemToEverySink) {
    wb::Analytics analytics;
    auto first = std::make_unique<wb::RecordingAnalyticsSink>();
    auto second = std::make_unique<wb::RecordingAnalyticsSink>();
    // The lists have to be fetched before the sinks are moved into the facade, since first and
    // second are null afterwards. The handles go on showing what the sinks record later.
    const auto firstReports = first->reports();
    const auto secondReports = second->reports();
    analytics.AddSink(std::move(first));
    analytics.AddSink(std::move(second));

    ReportEveryKind(analytics);

    struct Expected {
        wb::AnalyticsKind kind;
        const char* name;
        // Only a started level carries its name. An empty optional means the report has no level
        // at all, which is different from an empty name.
        std::optional<std::string> level;
    };
    const Expected expected[] = {
        {wb::AnalyticsKind::LevelStarted, "levelStarted", "12"},
        {wb::AnalyticsKind::LevelCompleted, "levelCompleted", std::nullopt},
        {wb::AnalyticsKind::LevelFailed, "levelFailed", std::nullopt},
        {wb::AnalyticsKind::TutorialStepCompleted, "tutorialStepCompleted", std::nullopt},
        {wb::AnalyticsKind::TutorialStepFailed, "tutorialStepFailed", std::nullopt},
    };
    ASSERT_EQ(firstReports->size(), std::size(expected));
    ASSERT_EQ(secondReports->size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const wb::AnalyticsReport& report = (*firstReports)[i];
        EXPECT_EQ(report.sequence, static_cast<int64_t>(i + 1));
        EXPECT_EQ(report.kind, expected[i].kind);
        EXPECT_EQ(wb::AnalyticsKindName(report.kind), expected[i].name);
        EXPECT_EQ(report.level, expected[i].level);
        // The number is given once per report and not once per sink, so both sinks must see the
        // same one.
        EXPECT_EQ((*secondReports)[i].sequence, report.sequence);
        EXPECT_EQ((*secondReports)[i].kind, report.kind);
    }
}

// The first two reports use up 1 and 2 although nothing listens. A sink added later does not get
// them afterwards; its first report is the third, and nextSequence() then names the number still
// to be given, 4.
TEST(AnalyticsFacade, ReportsBeforeASinkStillCountInTheSequence) {
    wb::Analytics analytics;
    analytics.LevelStarted("1");
    analytics.LevelFailed();
    auto sink = std::make_unique<wb::RecordingAnalyticsSink>();
    const auto reports = sink->reports();
    analytics.AddSink(std::move(sink));
    analytics.LevelStarted("1");
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_EQ(reports->front().sequence, 3);
    EXPECT_EQ(analytics.nextSequence(), 4);
}

// The facade is fetched anew for each call. The sink added through the first call still gets both
// reports, and the second is numbered 2, so analytics() must return the same object each time.
TEST(AnalyticsFacade, EngineOffersOneFacadeWithItsOwnSequence) {
    wb::Engine engine;
    auto sink = std::make_unique<wb::RecordingAnalyticsSink>();
    const auto reports = sink->reports();
    engine.analytics().AddSink(std::move(sink));
    engine.analytics().LevelStarted("3");
    engine.analytics().LevelCompleted();
    ASSERT_EQ(reports->size(), 2u);
    EXPECT_EQ(reports->at(0).level, "3");
    EXPECT_EQ(reports->at(1).sequence, 2);
}

TEST(AnalyticsJsonLines, WritesOneCompactObjectPerReport) {
    const wb::testing::TempFolder temp;
    wb::Analytics analytics;
    analytics.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(temp.path()));
    ReportEveryKind(analytics);
    // The sixth report has quotes in its level, which must come out with a backslash before each
    // or the line would not be valid JSON.
    analytics.LevelStarted("he said \"13\"");

    // The file is read while the facade is still alive, so the text cannot be waiting for a
    // destructor to flush it. Reports without a level leave the key out instead of writing null.
    EXPECT_EQ(wb::testing::ReadFile(temp.path() / "analytics.jsonl"),
              "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"12\"}\n"
              "{\"seq\":2,\"kind\":\"levelCompleted\"}\n"
              "{\"seq\":3,\"kind\":\"levelFailed\"}\n"
              "{\"seq\":4,\"kind\":\"tutorialStepCompleted\"}\n"
              "{\"seq\":5,\"kind\":\"tutorialStepFailed\"}\n"
              "{\"seq\":6,\"kind\":\"levelStarted\",\"level\":\"he said \\\"13\\\"\"}\n");
}

// Each report is in the file as soon as it is made, and a later session appends to what is there.
TEST(AnalyticsJsonLines, EachLineIsWrittenAtOnceAndLaterSessionsAppend) {
    const wb::testing::TempFolder temp;
    // The test does not make the folder "data", so the sink has to create it.
    const fs::path file = temp.path() / "data" / "analytics.jsonl";
    {
        wb::Analytics session;
        session.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(temp.path() / "data"));
        session.LevelStarted("1");
        EXPECT_EQ(wb::testing::ReadFile(file), "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"1\"}\n");
    }
    // A new facade counts from 1 again, so the file ends up with two lines of seq 1. The number
    // orders reports within a session and does not identify a line in the file.
    wb::Analytics next;
    next.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(temp.path() / "data"));
    next.LevelFailed();
    EXPECT_EQ(wb::testing::ReadFile(file),
              "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"1\"}\n"
              "{\"seq\":1,\"kind\":\"levelFailed\"}\n");
}

TEST(AnalyticsJsonLines, UnusableFolderCostsOneLineAndThePlayGoesOn) {
    const wb::testing::TempFolder temp;
    // An ordinary file stands where the folder should be, so no folder can be made there and no
    // report file opened inside it.
    const fs::path blocker = temp.path() / "blocker";
    wb::testing::WriteFile(blocker, "x");

    ::testing::internal::CaptureStderr();
    wb::Analytics analytics;
    analytics.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(blocker));
    ReportEveryKind(analytics);
    const std::string message = ::testing::internal::GetCapturedStderr();

    // Five reports fail but stderr gets one line, so the failure is told once and not per report.
    // The line must name the path.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(blocker.string()), std::string::npos) << message;
    EXPECT_EQ(wb::testing::ReadFile(blocker), "x");
    // The lost reports still took the numbers 1 to 5.
    EXPECT_EQ(analytics.nextSequence(), 6);
}

// A disk that fills part of the way through a line leaves the file as it was: whole lines only, so the
// next report, once there is room again, follows the last whole one.
TEST(AnalyticsJsonLines, ADiskThatFillsMidLineLeavesOnlyWholeLines) {
    const std::string first = "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"4\"}\n";
    // Number 2 was used by the report that did not fit, so the file goes from 1 straight to 3.
    const std::string third = "{\"seq\":3,\"kind\":\"levelCompleted\"}\n";
    const long lineOfTheSecond =
        static_cast<long>(std::string("{\"seq\":2,\"kind\":\"levelFailed\"}\n").size());
    // The second line is 31 bytes long with its newline. Room for 0 stops it before it starts, 1
    // and 12 cut it in the middle, and 30 leaves out just the newline, where the text looks
    // complete but is not yet a whole line.
    for (const long room : {0L, 1L, 12L, lineOfTheSecond - 1}) {
        SCOPED_TRACE(room);
        const wb::testing::TempFolder temp;
        wb::testing::FillingDisk disk;
        wb::Analytics analytics;
        analytics.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(temp.path(), disk.Writer()));
        analytics.LevelStarted("4");

        // The limit is set after the first report, so that one is stored in full and serves as the
        // state the file must return to.
        disk.room = room;
        ::testing::internal::CaptureStderr();
        analytics.LevelFailed();
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(wb::testing::ReadFile(temp.path() / "analytics.jsonl"), first);
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        // The message has to carry the system's own text for a full disk, so the cause must
        // survive the undoing of the partial line.
        EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;

        // A room of -1 lifts the limit. The same sink must then write again, so one failed report
        // may not switch it off.
        disk.room = -1;
        analytics.LevelCompleted();
        EXPECT_EQ(wb::testing::ReadFile(temp.path() / "analytics.jsonl"), first + third);
    }
}

// A line torn by a crash stays where it is, and the next session's first report starts a line of its
// own instead of running on from the torn text.
TEST(AnalyticsJsonLines, ALineTornByACrashIsNotRunInto) {
    const wb::testing::TempFolder temp;
    const fs::path file = temp.path() / "analytics.jsonl";
    const std::string whole = "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"2\"}\n";
    // The file ends inside a line, with no newline after the torn text.
    wb::testing::WriteFile(file, whole + "{\"seq\":2,\"kind\":\"le");
    wb::Analytics next;
    next.AddSink(std::make_unique<wb::JsonLinesAnalyticsSink>(temp.path()));
    next.LevelStarted("3");
    // A second report shows that the extra newline is put in once, before the first report, and
    // not before later ones.
    next.LevelFailed();
    EXPECT_EQ(wb::testing::ReadFile(file), whole +
                                               "{\"seq\":2,\"kind\":\"le\n"
                                               "{\"seq\":1,\"kind\":\"levelStarted\",\"level\":\"3\"}\n"
                                               "{\"seq\":2,\"kind\":\"levelFailed\"}\n");
}

}  // namespace
