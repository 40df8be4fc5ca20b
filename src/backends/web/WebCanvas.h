#pragma once

#include <memory>
#include <string>

#include "platform/math/Vector2.h"

namespace wb {

// The page's "#canvas" and its WebGL2 context. The page lays the element out (full screen inside the safe
// areas); its drawing surface follows the element's CSS size times devicePixelRatio, so the game is
// drawn sharp at ratio 3 instead of being stretched and blurred.
class WebCanvas {
public:
    static constexpr const char* kSelector = "#canvas";

    // Null with `error` set when the browser gives no WebGL2 context.
    static std::unique_ptr<WebCanvas> Open(std::string& error);
    explicit WebCanvas(unsigned long context);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Once per frame before drawing: follows a resize, a rotation or a zoom of the page.
    void Fit();
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    float pixelRatio() const { return ratio; }
    // A point of a browser event (CSS pixels from the viewport's top left) to screen pixels of the
    // drawing surface, origin at the bottom left, y up.
    Vector2 ClientToScreenPixels(double clientX, double clientY) const;

private:
    unsigned long context = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float ratio = 1.0f;
};

}  // namespace wb
