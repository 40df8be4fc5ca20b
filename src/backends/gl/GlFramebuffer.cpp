/*
 * Allocates an off-screen image's renderbuffers, attaches them to a framebuffer object and records
 * whether GL accepts the result; a failure shows only through complete().
 */
#include "backends/gl/GlFramebuffer.h"

namespace wb {

GlFramebuffer::GlFramebuffer(const int width, const int height, const int samples, const bool depth)
    : pixelWidth(width),
      pixelHeight(height) {
    // Sizes whichever renderbuffer is bound, so the bind comes first. Colour and depth share it
    // because attachments with differing sample counts make a framebuffer incomplete.
    const auto storage = [&](const GLenum format) {
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    };
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    storage(GL_RGBA8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    if (depth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        storage(GL_DEPTH_COMPONENT24);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

GlFramebuffer::~GlFramebuffer() {
    // Resets the binding even if another framebuffer was bound, so replacing one object with a new
    // one needs a Bind() afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Still 0 when built without depth.
    if (depthBuffer != 0) glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteFramebuffers(1, &framebuffer);
}

void GlFramebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

}  // namespace wb
