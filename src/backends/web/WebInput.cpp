/*
 * Registers html5 callbacks on the canvas, the window and the document, and passes what they
 * report through `held` into the engine's Input. Each callback gets the WebInput back from its
 * user data; pointer events are first converted by the canvas, and key events by
 * KeyFromBrowserCode. A callback's return value tells the browser whether its default action is
 * suppressed. The constructor registers and the destructor unregisters, so the object must stay at
 * one address in between, and the engine and the canvas must outlive it.
 */
#include "backends/web/WebInput.h"

#include <emscripten/html5.h>

#include "backends/web/BrowserKeys.h"
#include "backends/web/WebCanvas.h"
#include "platform/input/Input.h"

namespace wb {

namespace {

// A marker that the html5 functions recognise by its pointer value, not a selector text to be
// read.
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
constexpr int kLeftButton = 0;

}  // namespace

// The html5 callbacks run in the browser's event handlers, between frames; Input keeps what they set
// until the end of the next frame, so a press and a release between two frames are both seen.
struct WebInput::Callbacks {
    // The cast holds only because Register passes a WebInput pointer as the user data of every
    // callback.
    static WebInput& Of(void* userData) { return *static_cast<WebInput*>(userData); }

    static EM_BOOL OnTouch(const int eventType, const EmscriptenTouchEvent* event, void* userData) {
        WebInput& self = Of(userData);
        Input& input = self.engine.input();
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The list also carries fingers that did not change in this event. Without this test,
            // a second finger landing would press the first one again.
            if (!touch.isChanged) continue;
            const int id = PointerIdOfTouch(touch.identifier);
            const Vector2 point = self.canvas.ClientToScreenPixels(static_cast<double>(touch.clientX),
                                                                   static_cast<double>(touch.clientY));
            switch (eventType) {
                case EMSCRIPTEN_EVENT_TOUCHSTART: self.held.OnPointerDown(id, point, input); break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE: self.held.OnPointerMove(id, point, input); break;
                case EMSCRIPTEN_EVENT_TOUCHEND: self.held.OnPointerUp(id, point, input); break;
                // Touchcancel is the one other event registered for this handler. The browser has
                // taken the finger away, so it is cancelled and not reported as a release at a
                // point.
                default: self.held.OnPointerCancel(id, input); break;
            }
        }
        // Taken: no scrolling, no pinch zoom, no mouse events made up from the touches.
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(const int eventType, const EmscriptenMouseEvent* event, void* userData) {
        WebInput& self = Of(userData);
        Input& input = self.engine.input();
        const Vector2 point = self.canvas.ClientToScreenPixels(static_cast<double>(event->clientX),
                                                               static_cast<double>(event->clientY));
        switch (eventType) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                // Other buttons are left to the browser, which keeps its own actions for them,
                // such as the context menu.
                if (event->button != kLeftButton) return EM_FALSE;
                self.held.OnPointerDown(kMousePointerId, point, input);
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEMOVE: self.held.OnPointerMove(kMousePointerId, point, input); break;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                // Releasing another button during a left drag must not end the drag, so the button
                // is checked here as well as on the press.
                if (event->button == kLeftButton) self.held.OnPointerUp(kMousePointerId, point, input);
                break;
            default: break;
        }
        return EM_FALSE;
    }

    static EM_BOOL OnKey(const int eventType, const EmscriptenKeyboardEvent* event, void* userData) {
        const std::optional<Key> key = KeyFromBrowserCode(event->code);
        // A key without a mapping stays with the browser, so F5 for instance still reloads the
        // page.
        if (!key) return EM_FALSE;
        WebInput& self = Of(userData);
        // The repeated keydowns of a held key are not passed on, so one press counts once. They
        // still reach the return below, since each repeat would otherwise scroll the page.
        if (!event->repeat || eventType == EMSCRIPTEN_EVENT_KEYUP)
            self.held.OnKey(*key, eventType == EMSCRIPTEN_EVENT_KEYDOWN, self.engine.input());
        // Taken, so the arrows and the space bar do not scroll the page.
        return EM_TRUE;
    }

    // Key and pointer releases that happen while another window has the focus may not arrive here,
    // so everything held is let go now. The game is not paused by this.
    static EM_BOOL OnBlur(int /*eventType*/, const EmscriptenFocusEvent* /*event*/, void* userData) {
        WebInput& self = Of(userData);
        self.held.OnFocusLost(self.engine.input());
        return EM_FALSE;
    }

    static EM_BOOL OnVisibility(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event,
                                void* userData) {
        WebInput& self = Of(userData);
        // Letting go comes before the pause, so nothing is still held when the game resumes.
        // Coming back runs only the next call, with false.
        if (event->hidden) self.held.OnFocusLost(self.engine.input());
        self.engine.SetApplicationPaused(event->hidden != 0);
        return EM_FALSE;
    }

    static void Register(WebInput* self) {
        const char* canvas = WebCanvas::kSelector;
        emscripten_set_touchstart_callback(canvas, self, EM_FALSE, &OnTouch);
        emscripten_set_touchmove_callback(canvas, self, EM_FALSE, &OnTouch);
        emscripten_set_touchend_callback(canvas, self, EM_FALSE, &OnTouch);
        emscripten_set_touchcancel_callback(canvas, self, EM_FALSE, &OnTouch);
        // Presses start on the canvas; moves and releases are followed on the whole window, so a drag that
        // leaves the canvas still ends.
        emscripten_set_mousedown_callback(canvas, self, EM_FALSE, &OnMouse);
        emscripten_set_mousemove_callback(kWindow, self, EM_FALSE, &OnMouse);
        emscripten_set_mouseup_callback(kWindow, self, EM_FALSE, &OnMouse);
        emscripten_set_keydown_callback(kWindow, self, EM_FALSE, &OnKey);
        emscripten_set_keyup_callback(kWindow, self, EM_FALSE, &OnKey);
        emscripten_set_blur_callback(kWindow, self, EM_FALSE, &OnBlur);
        emscripten_set_visibilitychange_callback(self, EM_FALSE, &OnVisibility);
    }

    // Mirrors Register: an event added there needs its line here, or the browser would call back
    // with a pointer to a destroyed WebInput. Handlers are cleared by target and event, not by
    // instance, so only one WebInput should exist at a time.
    static void Unregister() {
        const char* canvas = WebCanvas::kSelector;
        emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_mousemove_callback(kWindow, nullptr, EM_FALSE, nullptr);
        emscripten_set_mouseup_callback(kWindow, nullptr, EM_FALSE, nullptr);
        emscripten_set_keydown_callback(kWindow, nullptr, EM_FALSE, nullptr);
        emscripten_set_keyup_callback(kWindow, nullptr, EM_FALSE, nullptr);
        emscripten_set_blur_callback(kWindow, nullptr, EM_FALSE, nullptr);
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    }
};

// Registering waits for the constructor body, when `held` and both references are ready for a
// callback to use.
WebInput::WebInput(Engine& gameEngine, const WebCanvas& pageCanvas) : engine(gameEngine), canvas(pageCanvas) {
    Callbacks::Register(this);
    // A page opened in a background tab starts paused, like one that is left.
    EmscriptenVisibilityChangeEvent visibility{};
    // The visibility event reports changes only, so the state at the start has to be asked for
    // once.
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
        engine.SetApplicationPaused(true);
}

WebInput::~WebInput() { Callbacks::Unregister(); }

// The callbacks have already delivered the events. This class gathers no steering vector of its
// own, so it passes zero.
void WebInput::PollInput(Input& input) { held.Steer(Vector2(), input); }

int WebInput::PointerIdOfTouch(const long identifier) {
    // The mask keeps 30 bits, so the result lies between 1 and 0x40000000: it fits an int and
    // cannot be the mouse's 0, even for a negative identifier. Identifier 0 becomes 1, 5 becomes 6
    // and -1 becomes 0x40000000.
    return 1 + static_cast<int>(static_cast<unsigned long>(identifier) & 0x3fffffffUL);
}

}  // namespace wb
