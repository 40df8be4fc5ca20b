#pragma once

#include "platform/core/Engine.h"
#include "platform/input/DeviceInputState.h"

namespace wb {

class WebCanvas;

// The page's input, turned into Input calls as the browser delivers it: every finger on the canvas is a
// pointer of its own (one steering while another taps a button), the mouse is pointer 0 for a desktop
// browser, and the keys the game reads come from the keyboard wherever they are typed. Touch events are
// taken whole (the browser neither scrolls, zooms nor makes mouse events of them). Leaving the page (an
// app switch, a screen lock) lets go of everything and pauses the game; blurring the window lets go.
class WebInput : public FrameListener {
public:
    static constexpr int kMousePointerId = 0;

    WebInput(Engine& engine, const WebCanvas& canvas);
    ~WebInput() override;
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void PollInput(Input& input) override;

    // Touch identifiers count from 0 like the mouse's id: they are moved past it.
    static int PointerIdOfTouch(long identifier);

private:
    struct Callbacks;

    Engine& engine;
    const WebCanvas& canvas;
    DeviceInputState held;
};

}  // namespace wb
