#pragma once

#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace wb {

class Input;

struct WindowOptions {
    // Window size in screen coordinates; the framebuffer may be larger on a high-DPI screen.
    int width = 540;
    int height = 960;
    std::string title = "Wingbound";
    // A hidden window still has a working context: screenshots render into it.
    bool visible = true;
};

// The desktop window with its OpenGL 3.3 core context, and the device input of each frame: the mouse is
// the thumb (a drag drives the floating joystick, a click presses buttons), W A S D, the arrow keys and a
// gamepad's left stick give the steering axis, Escape and the other keys the game reads are passed on.
// Losing focus lets go of everything held.
class GlfwWindow : public FrameListener {
public:
    // What an open window holds; only Open can make one, so only Open makes a GlfwWindow. Public so that
    // std::make_unique reaches the constructor.
    struct State;
    explicit GlfwWindow(std::unique_ptr<State> state);

    // Null with `error` set when there is no display or no usable OpenGL; nothing is left open then.
    static std::unique_ptr<GlfwWindow> Open(const WindowOptions& options, std::string& error);
    // Whether the environment names a display (X11 or Wayland) that Open could try.
    static bool HasDisplay();
    ~GlfwWindow() override;
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    void PollInput(Input& input) override;
    void SwapBuffers();
    bool ShouldClose() const;
    // Minimised: the player has left the game for now.
    bool isIconified() const;
    // Drawing surface in pixels, and pixels per screen coordinate (2 on a high-DPI screen).
    int framebufferWidth() const;
    int framebufferHeight() const;
    float pixelRatio() const;
    // Seconds since the window opened, for the frame loop of an interactive run.
    double Now() const;

private:
    std::unique_ptr<State> state;
};

}  // namespace wb
