/*
 * Owns an off-screen render target with colour and depth renderbuffers, created together and
 * released together; a GL context must be current throughout.
 */
#include "backends/gl/GlFramebuffer.h"

namespace wb {

// Leaves the new framebuffer bound.
GlFramebuffer::GlFramebuffer(const int width, const int height) : pixelWidth(width), pixelHeight(height) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    // An incomplete framebuffer does not throw; the result is only recorded here.
    isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Binds the default framebuffer first, so drawing never stays directed at a deleted one.
GlFramebuffer::~GlFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

// The viewport is left unchanged.
void GlFramebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

}  // namespace wb
