#include "backends/web/WebDevice.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/core/DevicePreferences.h"

// JavaScript inside, which the formatter would break.
// clang-format off
// 1 reduce, 0 no preference, -1 when the browser cannot tell.
EM_JS(int, wingbound_prefers_reduced_motion, (), {
    try {
        if (typeof window.matchMedia !== "function") return -1;
        if (window.matchMedia("(prefers-reduced-motion: reduce)").matches) return 1;
        return window.matchMedia("(prefers-reduced-motion: no-preference)").matches ? 0 : -1;
    } catch (error) {
        return -1;
    }
});

// Desktop browsers have the call too, with nothing to shake: only a touch device counts.
EM_JS(int, wingbound_can_vibrate, (), {
    return typeof navigator.vibrate === "function" && navigator.maxTouchPoints > 0 ? 1 : 0;
});

EM_JS(void, wingbound_vibrate, (int milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (error) {
    }
});
// The page's own download of the kept replay (web/shell.js).
EM_JS(void, wingbound_offer_replay, (), {
    if (window.wingbound && typeof window.wingbound.downloadReplay === "function")
        window.wingbound.downloadReplay();
});
// clang-format on

namespace wb {

void ReadWebDevicePreferences(DevicePreferences& device) {
    const int reduced = wingbound_prefers_reduced_motion();
    if (reduced >= 0) device.prefersReducedMotion = reduced == 1;
    if (wingbound_can_vibrate() == 1)
        device.vibrate = [](const int milliseconds) { wingbound_vibrate(milliseconds); };
    device.offerReplay = [] { wingbound_offer_replay(); };
}

}  // namespace wb
