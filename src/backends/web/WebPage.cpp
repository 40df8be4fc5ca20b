/*
 * Connects the game with the page's JavaScript through the `window.wingbound` object. The publish
 * methods store a callback on the C++ side and then install a JavaScript function, which calls an
 * exported C function that runs the callback and returns its JSON text. The two notifications go
 * one way: they set a field and then fire a window event. Each installer keeps an existing
 * `window.wingbound`, so they can run in any order.
 */
#include "backends/web/WebPage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <utility>

#include "backends/web/WebCanvas.h"

// clang-format off: JavaScript inside
EM_JS(void, wingbound_page_install_state, (), {
    window.wingbound = window.wingbound || {};
    window.wingbound.state = function() { return JSON.parse(UTF8ToString(_wingbound_page_state())); };
});

EM_JS(void, wingbound_page_install_locator, (const char* selector), {
    const canvasSelector = UTF8ToString(selector);
    window.wingbound = window.wingbound || {};
    window.wingbound.rect = function(name) {
        // The size counts UTF-8 bytes, and one more for the closing zero that stringToUTF8 writes.
        const size = lengthBytesUTF8(name) + 1;
        const text = _malloc(size);
        stringToUTF8(name, text, size);
        const found = JSON.parse(UTF8ToString(_wingbound_page_locate(text)));
        _free(text);
        const canvas = document.querySelector(canvasSelector);
        // A canvas with zero width or height would make the scales below divide by zero.
        if (!found || !canvas || !canvas.width || !canvas.height) return null;
        const box = canvas.getBoundingClientRect();
        const scaleX = box.width / canvas.width;
        const scaleY = box.height / canvas.height;
        // The y axis flips, so the top edge is the canvas height less y and height. On a 1170 by
        // 2532 canvas shown at 390 by 844, [90, 150, 300, 120] lands 30 from the left and (2532 -
        // 150 - 120) / 3 = 754 from the top, sized 100 by 40.
        return {
            x : box.left + found[0] * scaleX,
            y : box.top + (canvas.height - found[1] - found[3]) * scaleY,
            width : found[2] * scaleX,
            height : found[3] * scaleY
        };
    };
});

// The time is set before the event fires, so a listener can already read it.
EM_JS(void, wingbound_page_first_frame, (), {
    window.wingbound = window.wingbound || {};
    window.wingbound.firstFrameAt = performance.now();
    window.dispatchEvent(new Event("wingbound-first-frame"));
});

EM_JS(void, wingbound_page_fatal, (const char* message), {
    window.wingbound = window.wingbound || {};
    window.wingbound.fatal = UTF8ToString(message);
    window.dispatchEvent(new Event("wingbound-fatal"));
});
// clang-format on

namespace wb {

namespace {

std::function<std::string()>& StateSource() {
    static std::function<std::string()> source;
    return source;
}

std::function<std::string(const std::string&)>& Locator() {
    static std::function<std::string(const std::string&)> locate;
    return locate;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* wingbound_page_state() {
    // Kept until the next call: the page copies it out at once.
    static std::string last;
    // Before anything is published the answer is an empty object, which still parses.
    last = StateSource() ? StateSource()() : std::string("{}");
    return last.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* wingbound_page_locate(const char* name) {
    // Static so that the returned pointer stays valid after the return, and separate from the
    // state's text so that neither call overwrites the other's.
    static std::string last;
    last = Locator() ? Locator()(name) : std::string("null");
    return last.c_str();
}

void WebPage::PublishLocator(std::function<std::string(const std::string& name)> locate) {
    // Stored before the page function is installed, so `rect` finds a locator from its first call.
    Locator() = std::move(locate);
    wingbound_page_install_locator(WebCanvas::kSelector);
}

void WebPage::PublishState(std::function<std::string()> stateJson) {
    StateSource() = std::move(stateJson);
    wingbound_page_install_state();
}

void WebPage::NotifyFirstFrame() { wingbound_page_first_frame(); }

void WebPage::ReportFatal(const std::string& message) { wingbound_page_fatal(message.c_str()); }

}  // namespace wb
