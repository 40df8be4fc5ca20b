/*
 * Checks which analytics reports a run produces, in what order and with which level text. The
 * tests start, restart or win a run, or call CustomEventManager directly, and then read the
 * fixture's shared `reports` list. A stored level has to be in place before the scene loads, since
 * the start report carries it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "run/RunTestScene.h"

namespace wb {
namespace {

using test::RunFixture;

using RunAnalytics = RunFixture;

TEST_F(RunAnalytics, LevelStartIsReportedBeforeTheFirstFrameWithTheStoredLevel) {
    // Notes how many reports exist when its first Update runs; later updates leave the number
    // alone. `seen` must be set before a frame is stepped, because Update dereferences it.
    struct StartProbe : Component {
        const std::vector<AnalyticsReport>* seen = nullptr;
        size_t countAtFirstUpdate = 0;
        bool updated = false;
        void Update() override {
            if (!updated) countAtFirstUpdate = seen->size();
            updated = true;
        }
    };
    Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, 12));
    engine.scenes().LoadScene("GameScene");
    auto& probe = engine.activeScene()->CreateGameObject("probe").AddComponent<StartProbe>();
    probe.seen = reports.get();
    Frame();
    EXPECT_EQ(probe.countAtFirstUpdate, 1u);
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_EQ(reports->front().kind, AnalyticsKind::LevelStarted);
    EXPECT_EQ(reports->front().level, std::optional<std::string>("12"));
}

TEST_F(RunAnalytics, EachCallForwardsOneReport) {
    StartRun();
    struct Case {
        std::function<void(CustomEventManager&)> call;
        AnalyticsKind kind;
        std::optional<std::string> level;
    };
    // An empty level means the report must carry none, as for both kinds of ending. The -3 shows
    // that a level is passed on as text without being clamped.
    const Case cases[] = {
        {[](CustomEventManager& e) { e.StartLevel(7); }, AnalyticsKind::LevelStarted, "7"},
        {[](CustomEventManager& e) { e.StartLevel(-3); }, AnalyticsKind::LevelStarted, "-3"},
        {[](CustomEventManager& e) { e.EndLevel(true); }, AnalyticsKind::LevelCompleted, std::nullopt},
        {[](CustomEventManager& e) { e.EndLevel(false); }, AnalyticsKind::LevelFailed, std::nullopt},
        {[](CustomEventManager& e) { e.EndTutorial(true); }, AnalyticsKind::TutorialStepCompleted,
         std::nullopt},
        {[](CustomEventManager& e) { e.EndTutorial(false); }, AnalyticsKind::TutorialStepFailed,
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Starting the run has already filed reports, so each call is measured against the count
        // just before it.
        const size_t before = reports->size();
        c.call(*CustomEventManager::instance);
        ASSERT_EQ(reports->size(), before + 1);
        EXPECT_EQ(reports->back().kind, c.kind);
        EXPECT_EQ(reports->back().level, c.level);
    }
}

TEST_F(RunAnalytics, RunLeftBeforeItsEndReportsAStartAndNoEnd) {
    Store(PlayerData({30, 1}, {1.0f, 1}, {50, 1}, 0, 4));
    StartRun();
    gm().RestartLevel();
    Frame();
    RunFor(4.0f);
    // Comparing the whole list means a stray completed or failed report would break the test too.
    // The second start comes from the restart.
    EXPECT_EQ(ReportKinds(),
              (std::vector<AnalyticsKind>{AnalyticsKind::LevelStarted, AnalyticsKind::LevelStarted}));
}

TEST_F(RunAnalytics, ReplayingPastTheLastLevelReportsTheGrowingStoredNumber) {
    LevelData only;
    only.level = 1;
    // With a single level on offer, the second and third runs are already past the last one, yet
    // the reported number must keep rising.
    options.levels = {only};
    std::vector<std::string> started;
    for (int run = 0; run < 3; ++run) {
        StartRun();
        gm().Win();
        RunFor(1.6f);
        // The win's completion report is last, so the start of the same run is the one before it.
        // Completion reports carry no level, so reading the last entry would dereference an empty
        // optional.
        started.push_back(*reports->at(reports->size() - 2).level);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace wb
