#pragma once

#include <array>

namespace wb {

// How much of the screen's resolution the page's 3D scene is drawn at, from the measured time between
// frames. A phone at ratio 3 has nine times the pixels of ratio 1, and a modest GPU cannot fill them all
// in a 60 Hz frame; the scene is then drawn smaller and stretched (the interface stays sharp at full
// size), and grows back once frames keep their time.
//
// Decisions are made on the median of a window of frames, so a single hitch (a garbage collection, a tab
// switch) moves nothing. A slow window shrinks the scene at once, by as much as its pixel count needs
// (cost follows the area, the square of the scale); a run of calm windows grows it a step. A step up that
// proves too slow is taken back, and the next try waits twice as long, so a device at its limit settles
// instead of flickering between two sizes. A shrink that buys no time (the frame is slow for another
// reason: the game's own work, the browser's compositing) is taken back too, and the next is tried only
// after twice as many slow windows as the last (or once frames are calm again): a blurred scene must pay
// for itself, and a verdict taken in a passing hitch is looked at again. Frames come on whole refreshes, so
// a cut that saves time but not enough to catch the next refresh looks useless too: the next try cuts
// deeper than it did, down to the floor, before the scene is given up on. The scene never goes below one pixel
// per CSS pixel: that is what a ratio-1 screen shows. It starts at ratio 2, where most phones keep their
// time, so the first frame is cheap too.
class RenderBudget {
public:
    // The frame the page aims at: 60 Hz.
    static constexpr double kBudgetSeconds = 1.0 / 60.0;
    // A window whose median is above this is slow; at or below kCalmSeconds it is calm. Between the two
    // nothing changes: vsync jitter must not move the scale.
    static constexpr double kSlowSeconds = kBudgetSeconds * 1.2;
    static constexpr double kCalmSeconds = kBudgetSeconds * 1.1;
    // Gaps this long are a paused or hidden page, or the start, not drawing.
    static constexpr double kIgnoredSeconds = 0.25;
    static constexpr int kWindowFrames = 20;
    static constexpr int kFirstCalmWindows = 3;
    static constexpr int kMostCalmWindows = 48;
    static constexpr float kStepUp = 1.15f;
    // A shrink aims a little under the budget, and never cuts more than half the scale at once.
    static constexpr double kShrinkTarget = 0.9;
    static constexpr float kSmallestShrink = 0.5f;
    // A shrink is kept when the next window is at least this much faster.
    static constexpr double kUsefulShrink = 0.85;
    // After a shrink that bought nothing, the next goes at least this much below the scale it tried.
    static constexpr float kDeeperShrink = 0.75f;
    static constexpr float kStartRatio = 2.0f;

    // Once a frame: the time since the previous frame and the screen's device pixel ratio.
    void Frame(double secondsSincePrevious, float deviceRatio);
    // Scene pixels per screen pixel, in (0, 1].
    float scale() const { return current; }

private:
    void Decide(double medianSeconds);

    std::array<double, kWindowFrames> window{};
    int filled = 0;
    float ratio = 0.0f;
    float current = 1.0f;
    float floor = 1.0f;
    int calmWindows = 0;
    int calmWindowsNeeded = kFirstCalmWindows;
    // The scale before the last step up, or before the last shrink and that window's median, while the
    // window after it is being measured.
    float beforeStepUp = 0.0f;
    float beforeShrink = 0.0f;
    double slowMedian = 0.0;
    // The scale of the last shrink that bought nothing, 0 when there was none since frames were calm.
    float uselessShrink = 0.0f;
    // Slow windows still to wait before the next shrink, after one that bought nothing, and the wait
    // after the next such one.
    int shrinkPause = 0;
    int nextShrinkPause = kFirstCalmWindows;
};

}  // namespace wb
