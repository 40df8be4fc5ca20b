/*
 * Tests opening a GLFW window and polling it, on the real display where there is one. One test
 * takes the display variables away, expects Open to fail with a one-line error, then opens again
 * once they are back. The other opens a hidden window and checks its size, its GL context and a
 * few frames of input with nothing held.
 */
#include "backends/glfw/GlfwWindow.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/input/Input.h"

namespace wb {
namespace {

// Hides the display variables for a scope and puts them back after.
class WithoutDisplay {
public:
    WithoutDisplay() : x11(Take("DISPLAY")), wayland(Take("WAYLAND_DISPLAY")) {}
    ~WithoutDisplay() {
        if (x11) setenv("DISPLAY", x11->c_str(), 1);
        if (wayland) setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
    }
    WithoutDisplay(const WithoutDisplay&) = delete;
    WithoutDisplay& operator=(const WithoutDisplay&) = delete;

private:
    static std::optional<std::string> Take(const char* name) {
        const char* value = std::getenv(name);
        // The text is copied before unsetenv, as the pointer from getenv may not outlive that
        // change. A variable that was unset gives nullopt, so the destructor leaves it unset; one
        // set to an empty string is put back empty.
        std::optional<std::string> saved = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
        return saved;
    }

    std::optional<std::string> x11;
    std::optional<std::string> wayland;
};

WindowOptions Hidden(const int width, const int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.title = "wingbound window test";
    options.visible = false;
    return options;
}

TEST(BackendsGlfwWindow, WithoutADisplayOpenSaysSoAndLeavesNothingOpen) {
    // Other device tests may leave GLFW initialised, and an initialised GLFW never looks at DISPLAY again.
    glfwTerminate();
    {
        WithoutDisplay noDisplay;
        std::string error;
        EXPECT_EQ(GlfwWindow::Open(Hidden(64, 64), error), nullptr);
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
    // noDisplay ended with the block above, so the variables are back here. Without a display the
    // test stops at the failure half.
    if (!GlfwWindow::HasDisplay()) return;
    std::string error;
    EXPECT_NE(GlfwWindow::Open(Hidden(64, 64), error), nullptr) << "GLFW was left half open: " << error;
}

TEST(BackendsGlfwWindow, OpensHiddenWithTheAskedFramebufferAndInputAtRest) {
    if (!GlfwWindow::HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    const std::unique_ptr<GlfwWindow> window = GlfwWindow::Open(Hidden(320, 480), error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->framebufferWidth(), 320);
    EXPECT_EQ(window->framebufferHeight(), 480);
    EXPECT_FLOAT_EQ(window->pixelRatio(), 1.0f);
    EXPECT_FALSE(window->ShouldClose());
    EXPECT_GE(window->Now(), 0.0);

    GLFWwindow* const context = glfwGetCurrentContext();
    ASSERT_NE(context, nullptr) << "the window's context is current after Open";
    EXPECT_GE(glfwGetWindowAttrib(context, GLFW_CONTEXT_VERSION_MAJOR), 3);
    EXPECT_EQ(glfwGetWindowAttrib(context, GLFW_OPENGL_PROFILE), GLFW_OPENGL_CORE_PROFILE);

    Input input;
    input.SetAxis({1.0f, 0.0f});  // a stale axis from before must not survive a poll with nothing held
    // The stale axis is set once, so the first poll has to clear it; the later rounds check that
    // swapping and EndFrame bring no input back.
    for (int frame = 0; frame < 3; ++frame) {
        window->PollInput(input);
        EXPECT_EQ(input.axis(), Vector2());
        EXPECT_TRUE(input.pointers().empty());
        EXPECT_FALSE(input.GetPointer());
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            EXPECT_FALSE(input.GetKey(static_cast<Key>(k)));
        window->SwapBuffers();
        input.EndFrame();
    }
}

}  // namespace
}  // namespace wb
