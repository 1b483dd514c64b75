/*
 * Makes a texture a target for drawing by attaching it, with a stencil, to a frame buffer. The
 * first drawInto builds these and later ones only bind them; the returned object binds frame
 * buffer 0 again when it goes.
 */
#include "engine/render/Canvas.h"

#include <GLES2/gl2.h>

namespace engine {

Canvas::Canvas(PixelSize size) : size_(size), texture_(size) {}

Canvas::~Canvas() {
    if (framebuffer_ == 0)
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

Canvas::Drawing Canvas::drawInto() {
    if (framebuffer_ == 0) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // GL ES 2 wants all attachments of a frame buffer to have the same size, hence the
        // texture's own.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size_.width, size_.height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
    return {};
}

Canvas::Drawing::~Drawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
