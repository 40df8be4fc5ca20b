#include "backends/web/RenderBudget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace wb {
namespace {

constexpr double kVsync = 1.0 / 60.0;

// A device whose frame costs `fullCost` seconds at full size and shrinks with the drawn area; the browser
// shows frames on 60 Hz vsync, so the time between frames is the cost rounded up to whole refreshes.
struct Device {
    float ratio = 3.0f;
    double fullCost = 0.0;
    // Extra cost of frame i, for hitches.
    std::function<double(int)> extra = [](int) { return 0.0; };
    // What no scale removes: the game's own work, the browser's compositing.
    double fixedCost = 0.0;

    double Interval(const float scale, const int frame) const {
        const double cost = fixedCost + fullCost * scale * scale + extra(frame);
        return std::max(1.0, std::ceil(cost / kVsync - 1e-9)) * kVsync;
    }
};

// The scale after each frame.
std::vector<float> Play(RenderBudget& budget, const Device& device, const int frames) {
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        budget.Frame(device.Interval(budget.scale(), i), device.ratio);
        scales.push_back(budget.scale());
    }
    return scales;
}

// The scale held for the most frames from `from` on: where it settled, between its tries at a larger one.
float Settled(const std::vector<float>& scales, const size_t from) {
    std::map<float, int> frames;
    for (size_t i = from; i < scales.size(); ++i) ++frames[scales[i]];
    return std::max_element(frames.begin(), frames.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

int Changes(const std::vector<float>& scales, const size_t from) {
    int changes = 0;
    for (size_t i = from + 1; i < scales.size(); ++i) changes += scales[i] != scales[i - 1];
    return changes;
}

// Devices from fast to slow: where the scene settles, that it keeps the frame's time once there, and
// that it stops moving.
TEST(BackendsRenderBudget, SettlesAtTheLargestSceneThatKeepsTheFrameTime) {
    struct Case {
        const char* name;
        float ratio;
        double fullCost;
        float lowest;
        float highest;
        double fixedCost = 0.0;
    };
    const Case cases[] = {
        {"a fast phone draws every pixel", 3.0f, 0.008, 1.0f, 1.0f},
        {"a phone that fills ratio 2 only", 3.0f, 0.030, 0.5f, 0.75f},
        {"a slow GPU", 3.0f, 0.045, 0.4f, 0.62f},
        {"too slow even at ratio 1: never below one pixel per CSS pixel", 3.0f, 0.400, 1.0f / 3.0f,
         1.0f / 3.0f},
        {"slow for another reason: no scale would help, so none is paid", 3.0f, 0.010, 2.0f / 3.0f,
         2.0f / 3.0f, 0.020},
        {"a shrink that helps is kept though the frame stays slow", 3.0f, 0.060, 0.3f, 0.45f, 0.018},
        // As the page's software renderer in the browser tests: too slow at ratio 2, in time at ratio 1, and
        // a first cut to between them still misses the refresh, so it looks useless on vsync-bound times.
        {"a first cut that still misses the refresh is followed by a deeper one", 3.0f, 0.050,
         1.0f / 3.0f, 0.4f, 0.010},
        {"ratio 1 is never scaled", 1.0f, 0.050, 1.0f, 1.0f},
        {"ratio 2 fills ratio 2 when fast", 2.0f, 0.010, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderBudget budget;
        Device device{c.ratio, c.fullCost};
        device.fixedCost = c.fixedCost;
        const std::vector<float> scales = Play(budget, device, 6000);
        const float settled = Settled(scales, 3000);
        EXPECT_GE(settled, c.lowest - 1e-5f);
        EXPECT_LE(settled, c.highest + 1e-5f);
        // Over the last half: a try at a larger scene at most every few seconds, each taken back.
        EXPECT_LE(Changes(scales, 3000), 8);
        int kept = 0;
        for (int i = 3000; i < 6000; ++i)
            kept += device.Interval(scales[static_cast<size_t>(i)], i) <= kVsync;
        if (c.fixedCost + c.fullCost * c.lowest * c.lowest <= kVsync) {
            EXPECT_GE(kept, 2900);
        }
    }
}

TEST(BackendsRenderBudget, StartsAtRatioTwoAndReactsWithinAWindow) {
    RenderBudget budget;
    budget.Frame(kVsync, 3.0f);
    EXPECT_FLOAT_EQ(budget.scale(), 2.0f / 3.0f);
    // Three times the budget at once: the next window shrinks by the area's share, in one step.
    for (int i = 1; i < RenderBudget::kWindowFrames; ++i) budget.Frame(3.0 * kVsync, 3.0f);
    EXPECT_LT(budget.scale(), 2.0f / 3.0f * 0.6f);
    EXPECT_GE(budget.scale(), 2.0f / 3.0f * RenderBudget::kSmallestShrink);

    RenderBudget phoneAtTwo;
    phoneAtTwo.Frame(kVsync, 2.0f);
    EXPECT_FLOAT_EQ(phoneAtTwo.scale(), 1.0f);
}

// Hitches, a hidden page and the start are not drawing: none of them may shrink the scene.
TEST(BackendsRenderBudget, HitchesAndPausesMoveNothing) {
    struct Case {
        const char* name;
        std::function<double(int)> extra;
    };
    const Case cases[] = {
        {"a long frame now and then", [](const int i) { return i % 15 == 7 ? 0.2 : 0.0; }},
        {"a paused page", [](const int i) { return i % 50 == 0 ? 5.0 : 0.0; }},
        {"a few slow frames in each window", [](const int i) { return i % 20 < 6 ? 0.03 : 0.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderBudget budget;
        // Fast enough at full size: the scene grows to it and stays.
        const Device device{3.0f, 0.010, c.extra};
        const std::vector<float> scales = Play(budget, device, 3000);
        EXPECT_FLOAT_EQ(scales.back(), 1.0f);
        EXPECT_EQ(Changes(scales, 1500), 0);
    }
}

// A hitch in the window that judges a shrink makes it look useless: it is taken back, and tried again
// later rather than never.
TEST(BackendsRenderBudget, AShrinkJudgedInAHitchIsTriedAgain) {
    RenderBudget budget;
    Device device{3.0f, 0.045};
    device.extra = [](const int i) { return i >= 20 && i < 40 ? 0.05 : 0.0; };
    const std::vector<float> scales = Play(budget, device, 3000);
    EXPECT_FLOAT_EQ(scales[45], 2.0f / 3.0f) << "taken back after the hitch";
    EXPECT_LE(Settled(scales, 1500), 0.62f);
}

TEST(BackendsRenderBudget, ANewScreenRatioStartsOver) {
    RenderBudget budget;
    EXPECT_LT(Settled(Play(budget, Device{3.0f, 0.045}, 600), 300), 0.65f);
    budget.Frame(kVsync, 1.0f);
    EXPECT_FLOAT_EQ(budget.scale(), 1.0f);
    budget.Frame(kVsync, 3.0f);
    EXPECT_FLOAT_EQ(budget.scale(), 2.0f / 3.0f);
}

}  // namespace
}  // namespace wb
