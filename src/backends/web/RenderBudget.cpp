/*
 * Adjusts a scale between 1 / ratio and 1 from measured frame times. Frame gathers intervals into
 * a window and hands the median of each full one to Decide, which takes at most one step. A step
 * is a trial that the next median judges: if it fails, the old scale returns and the wait before
 * another try grows, up to a cap.
 */
#include "backends/web/RenderBudget.h"

#include <algorithm>
#include <cmath>

namespace wb {

void RenderBudget::Frame(const double secondsSincePrevious, const float deviceRatio) {
    const float shownRatio = deviceRatio > 1.0f ? deviceRatio : 1.0f;
    if (shownRatio != ratio) {
        // A new screen (or the first frame): start over from ratio 2, or full size below it.
        ratio = shownRatio;
        floor = 1.0f / ratio;
        current = std::min(1.0f, kStartRatio / ratio);
        filled = 0;
        calmWindows = 0;
        calmWindowsNeeded = kFirstCalmWindows;
        beforeStepUp = 0.0f;
        beforeShrink = 0.0f;
        uselessShrink = 0.0f;
        shrinkPause = 0;
        nextShrinkPause = kFirstCalmWindows;
    }
    // Written as a negated comparison so that a NaN interval is dropped too.
    if (ratio <= 1.0f || !(secondsSincePrevious > 0.0) || secondsSincePrevious >= kIgnoredSeconds) return;
    window[static_cast<size_t>(filled++)] = secondsSincePrevious;
    if (filled < kWindowFrames) return;
    filled = 0;
    std::array<double, kWindowFrames> sorted = window;
    std::nth_element(sorted.begin(), sorted.begin() + kWindowFrames / 2, sorted.end());
    Decide(sorted[kWindowFrames / 2]);
}

void RenderBudget::Decide(const double medianSeconds) {
    const bool slow = medianSeconds > kSlowSeconds;
    const bool calm = medianSeconds <= kCalmSeconds;
    if (beforeStepUp > 0.0f) {
        const float tried = beforeStepUp;
        beforeStepUp = 0.0f;
        if (slow) {
            current = tried;
            calmWindows = 0;
            calmWindowsNeeded = std::min(calmWindowsNeeded * 2, kMostCalmWindows);
            return;
        }
    }
    if (beforeShrink > 0.0f) {
        const float tried = beforeShrink;
        beforeShrink = 0.0f;
        // The smaller scale barely shortened the frame, so the larger one comes back and shrinking
        // pauses for some slow windows.
        if (medianSeconds > slowMedian * kUsefulShrink) {
            uselessShrink = current;
            current = tried;
            shrinkPause = nextShrinkPause;
            nextShrinkPause = std::min(nextShrinkPause * 2, kMostCalmWindows);
            calmWindows = 0;
            return;
        }
    }
    if (calm) {
        shrinkPause = 0;
        nextShrinkPause = kFirstCalmWindows;
        uselessShrink = 0.0f;
    }
    if (slow) {
        calmWindows = 0;
        if (shrinkPause > 0) {
            --shrinkPause;
            return;
        }
        if (current <= floor) return;
        beforeShrink = current;
        slowMedian = medianSeconds;
        // Pixel count goes with the square of the scale, hence the root: a median four times the
        // target asks for half the scale, unless kSmallestShrink is larger.
        const double shrink = std::sqrt(kBudgetSeconds * kShrinkTarget / medianSeconds);
        float target = current * std::max(kSmallestShrink, static_cast<float>(shrink));
        if (uselessShrink > 0.0f) target = std::min(target, uselessShrink * kDeeperShrink);
        current = std::max(floor, target);
        return;
    }
    // A window that is neither slow nor calm also restarts the count, so the calm windows before a
    // step up must be consecutive.
    if (!calm || current >= 1.0f) {
        calmWindows = 0;
        return;
    }
    if (++calmWindows < calmWindowsNeeded) return;
    calmWindows = 0;
    beforeStepUp = current;
    current = std::min(1.0f, current * kStepUp);
}

}  // namespace wb
