#include "backends/glfw/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>

#include "backends/glfw/GlfwInputMapping.h"
#include "backends/glfw/GlfwInputState.h"
#include "platform/input/Input.h"

namespace wb {

namespace {

// GLFW's own words for the last failure, without installing a global error callback.
std::string LastGlfwError() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "unknown error";
}

GLFWwindow* CreateGlfwWindow(const WindowOptions& options, const int samples) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    // On a high-DPI screen whose system scales by content scale rather than by a larger framebuffer, the
    // window grows with the scale so the game is not drawn postage-stamp small.
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}

}  // namespace

struct GlfwWindow::State {
    GLFWwindow* window = nullptr;
    GlfwInputState devices;
    // Set only while PollInput runs: GLFW delivers the callbacks from inside glfwPollEvents.
    Input* input = nullptr;
    // Focus was lost outside a poll (GLFW may report it while a window is shown or destroyed): the next
    // poll lets go of everything first.
    bool cancelPending = false;
    int windowWidth = 0;
    int windowHeight = 0;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    float pixelRatio = 1.0f;
    double openedAt = 0.0;

    static State& Of(GLFWwindow* window) { return *static_cast<State*>(glfwGetWindowUserPointer(window)); }

    void UpdateSizes() {
        glfwGetWindowSize(window, &windowWidth, &windowHeight);
        glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
        // A minimised window has no size; keep the last ratio rather than divide by zero.
        if (windowWidth > 0 && framebufferWidth > 0)
            pixelRatio = static_cast<float>(framebufferWidth) / static_cast<float>(windowWidth);
        devices.SetSizes(windowWidth, windowHeight, framebufferWidth, framebufferHeight);
    }

    // The first connected gamepad's left stick, through the dead zone; zero without one.
    static Vector2 GamepadStick() {
        for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
            GLFWgamepadstate pad{};
            if (glfwJoystickIsGamepad(joystick) && glfwGetGamepadState(joystick, &pad))
                return GlfwInputMapping::StickAxis(pad.axes[GLFW_GAMEPAD_AXIS_LEFT_X],
                                                   pad.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]);
        }
        return Vector2();
    }

    static void OnKey(GLFWwindow* window, const int key, int /*scancode*/, const int action, int /*mods*/) {
        State& state = Of(window);
        if (state.input) state.devices.OnKey(key, action, *state.input);
    }

    static void OnMouseButton(GLFWwindow* window, const int button, const int action, int /*mods*/) {
        State& state = Of(window);
        if (!state.input) return;
        double x = 0.0;
        double y = 0.0;
        glfwGetCursorPos(window, &x, &y);
        state.devices.OnMouseButton(button, action, x, y, *state.input);
    }

    static void OnCursor(GLFWwindow* window, const double x, const double y) {
        State& state = Of(window);
        if (state.input) state.devices.OnCursorMove(x, y, *state.input);
    }

    static void OnFocus(GLFWwindow* window, const int focused) {
        if (focused) return;
        State& state = Of(window);
        if (state.input)
            state.devices.OnFocusLost(*state.input);
        else
            state.cancelPending = true;
    }

    static void OnResize(GLFWwindow* window, int /*width*/, int /*height*/) { Of(window).UpdateSizes(); }
};

bool GlfwWindow::HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowOptions& options, std::string& error) {
    if (!glfwInit()) {
        error = HasDisplay() ? "no display: " + LastGlfwError() : "no display (DISPLAY is not set)";
        return nullptr;
    }
    GLFWwindow* window = CreateGlfwWindow(options, 4);
    // Multisampling is a nicety: a driver without it still gets a window.
    if (!window) window = CreateGlfwWindow(options, 0);
    if (!window) {
        error = "no usable OpenGL 3.3 core context: " + LastGlfwError();
        glfwTerminate();
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    auto state = std::make_unique<State>();
    state->window = window;
    state->openedAt = glfwGetTime();
    glfwSetWindowUserPointer(window, state.get());
    glfwSetKeyCallback(window, &State::OnKey);
    glfwSetMouseButtonCallback(window, &State::OnMouseButton);
    glfwSetCursorPosCallback(window, &State::OnCursor);
    glfwSetWindowFocusCallback(window, &State::OnFocus);
    glfwSetWindowSizeCallback(window, &State::OnResize);
    glfwSetFramebufferSizeCallback(window, &State::OnResize);
    state->UpdateSizes();
    return std::make_unique<GlfwWindow>(std::move(state));
}

GlfwWindow::GlfwWindow(std::unique_ptr<State> windowState) : state(std::move(windowState)) {}

GlfwWindow::~GlfwWindow() {
    glfwDestroyWindow(state->window);
    glfwTerminate();
}

void GlfwWindow::PollInput(Input& input) {
    if (state->cancelPending) {
        state->cancelPending = false;
        state->devices.OnFocusLost(input);
    }
    state->input = &input;
    glfwPollEvents();
    state->input = nullptr;
    state->devices.Steer(State::GamepadStick(), input);
}

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(state->window); }

bool GlfwWindow::ShouldClose() const { return glfwWindowShouldClose(state->window); }

bool GlfwWindow::isIconified() const { return glfwGetWindowAttrib(state->window, GLFW_ICONIFIED) != 0; }

int GlfwWindow::framebufferWidth() const { return state->framebufferWidth; }

int GlfwWindow::framebufferHeight() const { return state->framebufferHeight; }

float GlfwWindow::pixelRatio() const { return state->pixelRatio; }

double GlfwWindow::Now() const { return glfwGetTime() - state->openedAt; }

}  // namespace wb
