#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backends/gl/GlApi.h"
#include "backends/gl/GlFramebuffer.h"
#include "backends/gl/GlProgram.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace wb::test {

// One RGBA pixel as read back from the framebuffer.
struct GlPixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    int Brightness() const { return r + g + b; }
    bool operator==(const GlPixel&) const = default;
};

// A hidden GLFW window with an OpenGL 3.3 core context (or ES 3.0), current for the fixture's life, and an
// offscreen framebuffer of exactly width × height (colour and depth) bound, so that what a test draws does
// not depend on the window system's idea of a hidden window's size. Without a display `ok()` is false and
// the test skips:
//
//     wb::test::GlTestContext ctx(64, 64);
//     if (!ctx.ok()) GTEST_SKIP() << "no display";
class GlTestContext {
public:
    GlTestContext(const int width_, const int height_, const GlDialect dialect_ = GlDialect::Desktop33)
        : width(width_),
          height(height_),
          dialect(dialect_) {
        // A fresh process under Xvfb always has DISPLAY; without it GLFW would print an error per test.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return;
        // glfwInit is idempotent once initialised; the library stays up for the rest of the test process.
        if (glfwInit() != GLFW_TRUE) return;
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        if (dialect == GlDialect::Es30) {
            glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        } else {
            glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
            glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
            glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
        }
        window = glfwCreateWindow(width, height, "wingbound test", nullptr, nullptr);
        if (window == nullptr) return;
        glfwMakeContextCurrent(window);

        offscreen = std::make_unique<GlFramebuffer>(width, height);
        offscreen->Bind();
        ready = offscreen->complete();
        glViewport(0, 0, width, height);
    }

    ~GlTestContext() {
        if (window == nullptr) return;
        glfwMakeContextCurrent(window);
        offscreen.reset();
        glfwMakeContextCurrent(nullptr);
        glfwDestroyWindow(window);
    }

    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    // Back to this context and its framebuffer, after another context was made current.
    void MakeCurrent() const {
        if (window == nullptr) return;
        glfwMakeContextCurrent(window);
        if (offscreen) offscreen->Bind();
        glViewport(0, 0, width, height);
    }

    bool ok() const { return ready; }
    int w() const { return width; }
    int h() const { return height; }
    GlDialect glDialect() const { return dialect; }
    GLFWwindow* glfwWindow() const { return window; }
    // The offscreen target; code that binds another framebuffer binds this one back before reading.
    GLuint target() const { return offscreen ? offscreen->id() : 0; }

    // Every pixel, four bytes each, rows from the bottom up (OpenGL's order).
    std::vector<uint8_t> ReadAll() const {
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // One pixel, x from the left, y from the bottom.
    GlPixel Pixel(const int x, const int y) const {
        uint8_t rgba[4] = {};
        glFinish();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    GlPixel Centre() const { return Pixel(width / 2, height / 2); }

    // glGetError drained: GL_NO_ERROR when every call since the last check was valid.
    static GLenum LastError() {
        GLenum first = GL_NO_ERROR;
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
            if (first == GL_NO_ERROR) first = e;
        }
        return first;
    }

private:
    int width = 0;
    int height = 0;
    GlDialect dialect = GlDialect::Desktop33;
    GLFWwindow* window = nullptr;
    std::unique_ptr<GlFramebuffer> offscreen;
    bool ready = false;
};

}  // namespace wb::test
