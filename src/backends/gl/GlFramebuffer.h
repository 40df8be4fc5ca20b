#pragma once

#include "backends/gl/GlApi.h"

namespace wb {

// An off-screen image of exactly width × height pixels (colour and depth) to render into: screenshots do
// not depend on the window system's idea of a hidden window's size. With `samples` above 1 it is
// multisampled (and only a blit reads it); `depth` false leaves the depth buffer out. Needs a current
// context for its life.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height, int samples = 1, bool depth = true);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    bool complete() const { return isComplete; }
    // Makes this the target of drawing and of reading pixels back.
    void Bind() const;
    GLuint id() const { return framebuffer; }
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

private:
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool isComplete = false;
};

}  // namespace wb
