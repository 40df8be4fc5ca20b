#pragma once

#include <functional>
#include <string>

namespace wb {

// What the page around the game sees of it, through `window.wingbound`:
// - `state()`: a read-only snapshot for tests and diagnostics, the JSON object the game publishes;
// - `rect(name)`: where an element the game names is on the page, {x, y, width, height} in CSS pixels
//   of the viewport, or null (so a test taps a button where it is drawn, on any screen);
// - `firstFrameAt` and the window event "wingbound-first-frame", when the first frame is on screen (the
//   loading screen waits for it);
// - `fatal`, and the event "wingbound-fatal", when the game cannot run (the page shows the message).
class WebPage {
public:
    // `stateJson` returns one JSON object; it is called each time the page asks.
    static void PublishState(std::function<std::string()> stateJson);
    // `locate` gives the element's rectangle in screen pixels of the canvas (origin bottom left, y up) as
    // a JSON array [x, y, width, height], or "null"; the page turns it into CSS pixels.
    static void PublishLocator(std::function<std::string(const std::string& name)> locate);
    static void NotifyFirstFrame();
    static void ReportFatal(const std::string& message);
};

}  // namespace wb
