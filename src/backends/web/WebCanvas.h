#pragma once

#include <memory>
#include <string>

#include "backends/web/RenderBudget.h"
#include "platform/core/SafeArea.h"
#include "platform/math/Vector2.h"

namespace wb {

// The page's "#canvas" and its WebGL2 context. The page lays the element out over the whole screen, under
// a notch too, and measures the safe area's insets (`window.wingbound.safeArea`, CSS pixels), which the
// canvas hands on in pixels of its surface for the interface to keep out of. Its drawing surface follows the element's CSS size times devicePixelRatio, so the game is
// drawn sharp at ratio 3 instead of being stretched and blurred. The 3D scene is drawn at the share of
// that size its render budget allows (`sceneScale()`, for GlRenderer::SetSceneScale), into a target of
// its own: the context itself has neither depth nor multisampling, which at ratio 3 would cost more
// memory and time than the interface drawn into it needs. The page sees the share as
// `window.wingbound.sceneScale`.
class WebCanvas {
public:
    static constexpr const char* kSelector = "#canvas";

    // Null with `error` set when the browser gives no WebGL2 context.
    static std::unique_ptr<WebCanvas> Open(std::string& error);
    explicit WebCanvas(unsigned long context);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Once per frame before drawing: follows a resize, a rotation or a zoom of the page, and times the
    // frame for the render budget.
    void Fit();
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    float pixelRatio() const { return ratio; }
    // The strips of the surface the device covers, in its pixels, as of the last Fit.
    SafeArea safeArea() const { return insets; }
    float sceneScale() const { return budget.scale(); }
    // A point of a browser event (CSS pixels from the viewport's top left) to screen pixels of the
    // drawing surface, origin at the bottom left, y up.
    Vector2 ClientToScreenPixels(double clientX, double clientY) const;

private:
    unsigned long context = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float ratio = 1.0f;
    SafeArea insets;
    RenderBudget budget;
    double lastFitAt = 0.0;
    float shownScale = 0.0f;
};

}  // namespace wb
