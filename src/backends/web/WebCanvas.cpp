#include "backends/web/WebCanvas.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/input/DeviceInputState.h"

// clang-format off: JavaScript inside
// The element's box in the viewport, in CSS pixels: where events land relative to it.
EM_JS(void, wingbound_canvas_box, (const char* selector, double* box), {
    const element = document.querySelector(UTF8ToString(selector));
    const rect = element ? element.getBoundingClientRect() : {left : 0, top : 0, width : 0, height : 0};
    HEAPF64[(box >> 3) + 0] = rect.left;
    HEAPF64[(box >> 3) + 1] = rect.top;
    HEAPF64[(box >> 3) + 2] = rect.width;
    HEAPF64[(box >> 3) + 3] = rect.height;
});
// The safe area's insets the page measured (top, right, bottom, left), in CSS pixels; zero without them.
EM_JS(void, wingbound_safe_area, (double* insets), {
    const area = (window.wingbound && window.wingbound.safeArea) || {};
    const sides = ["top", "right", "bottom", "left"];
    for (let i = 0; i < 4; ++i) {
        const value = Number(area[sides[i]]);
        HEAPF64[(insets >> 3) + i] = Number.isFinite(value) && value > 0 ? value : 0;
    }
});
// For tests and the benchmark: the share of the screen's resolution the scene is drawn at.
EM_JS(void, wingbound_canvas_scene_scale, (double scale), {
    window.wingbound = window.wingbound || {};
    window.wingbound.sceneScale = scale;
});
// clang-format on

namespace wb {

std::unique_ptr<WebCanvas> WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    // The scene has its own multisampled target with depth (GlRenderer::SetSceneScale).
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kSelector, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL2 context (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    auto canvas = std::make_unique<WebCanvas>(static_cast<unsigned long>(context));
    canvas->Fit();
    return canvas;
}

WebCanvas::WebCanvas(const unsigned long glContext) : context(glContext) {}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
}

void WebCanvas::Fit() {
    ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    if (!(ratio > 0.0f)) ratio = 1.0f;
    const double now = emscripten_get_now();
    if (lastFitAt > 0.0) budget.Frame((now - lastFitAt) / 1000.0, ratio);
    lastFitAt = now;
    if (budget.scale() != shownScale) {
        shownScale = budget.scale();
        wingbound_canvas_scene_scale(shownScale);
    }

    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const int wantWidth = static_cast<int>(std::lround(cssWidth * ratio));
    const int wantHeight = static_cast<int>(std::lround(cssHeight * ratio));
    // A hidden element has no size; keep drawing into at least one pixel.
    const int newWidth = wantWidth > 0 ? wantWidth : 1;
    const int newHeight = wantHeight > 0 ? wantHeight : 1;
    double cssInsets[4] = {};
    wingbound_safe_area(cssInsets);
    // The surface's pixels per CSS pixel, each way: the element's size was rounded to whole pixels.
    const double perCssX = cssWidth > 0.0 ? newWidth / cssWidth : ratio;
    const double perCssY = cssHeight > 0.0 ? newHeight / cssHeight : ratio;
    insets = SafeArea{static_cast<float>(cssInsets[0] * perCssY), static_cast<float>(cssInsets[1] * perCssX),
                      static_cast<float>(cssInsets[2] * perCssY), static_cast<float>(cssInsets[3] * perCssX)};
    if (newWidth == pixelWidth && newHeight == pixelHeight) return;
    pixelWidth = newWidth;
    pixelHeight = newHeight;
    emscripten_set_canvas_element_size(kSelector, pixelWidth, pixelHeight);
}

Vector2 WebCanvas::ClientToScreenPixels(const double clientX, const double clientY) const {
    double box[4] = {};
    // Read afresh for each point, because scrolling or a new layout moves the box without a call
    // to Fit.
    wingbound_canvas_box(kSelector, box);
    return DeviceInputState::ToScreenPixels(clientX - box[0], clientY - box[1], box[2], box[3], pixelWidth,
                                            pixelHeight);
}

}  // namespace wb
