/*
 * Redirects drawing by binding a framebuffer with a fresh texture on construction, and binds the
 * former one again on destruction. Nested objects must therefore end in reverse order.
 */
#include "engine/render/Framebuffer.h"

#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

namespace engine {

Framebuffer::Framebuffer(int width, int height) {
    if (!Gpu::current()) {
        return;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

Framebuffer::~Framebuffer() {
    // The name is still 0 when the constructor returned early, and then there is nothing to
    // restore or delete.
    if (name_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glDeleteFramebuffers(1, &name_);
        glDeleteTextures(1, &texture_);
    }
}

} // namespace engine
