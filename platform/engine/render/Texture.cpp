/*
 * Uploads bitmaps as OpenGL textures and changes their pixels and parameters. A texture made
 * without a device keeps the name 0, by which later calls know that there is nothing to change.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {

Texture* Texture::create(Bitmap bitmap) {
    if (!Bitmap::isValidSize(bitmap.width, bitmap.height)) {
        return nullptr;
    }
    // A bitmap without bytes carries only a size.
    if (!bitmap.bytes.empty()) {
        bitmap.premultiply();
    }
    return make<Texture>(bitmap);
}

Texture::Texture(const Bitmap& bitmap)
    : width_(bitmap.width), height_(bitmap.height), opaque_(bitmap.opaque) {
    if (!Gpu::current()) {
        return;
    }
    glGenTextures(1, &name_);
    // The setters bind the new name, and glTexImage2D writes to whatever is bound, so they must
    // come first.
    setFilter(Filter::Linear);
    setWrap(Wrap::Clamp);
    // A null pointer reserves the storage but leaves its contents undefined until an update fills
    // them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.empty() ? nullptr : bitmap.bytes.data());
}

Texture::~Texture() {
    if (Gpu::current()) {
        // OpenGL ignores the name 0, so a texture made before there was a device needs no test.
        glDeleteTextures(1, &name_);
    }
}

Size Texture::contentSize() const {
    return pixelSize() / Director::instance().contentScale();
}

void Texture::setFilter(Filter filter) {
    setParameters(GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER,
                  filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
}

void Texture::setWrap(Wrap wrap) {
    setParameters(GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T,
                  wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

void Texture::update(int x, int y, Bitmap patch) {
    patch.premultiply();
    // Opacity can only be lost: an opaque patch says nothing about the pixels around it.
    opaque_ = opaque_ && patch.opaque;
    if (name_ != 0 && !patch.bytes.empty()) {
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.bytes.data());
    }
}

void Texture::setParameters(unsigned first, unsigned second, int value) {
    if (name_ != 0) {
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, first, value);
        glTexParameteri(GL_TEXTURE_2D, second, value);
    }
}

} // namespace engine
