/*
 * Draws triangles with one of two shader programs, and clears and reads the frame buffer. The
 * constructor builds both programs and registers the object as the current one. Each draw works
 * out viewport, scissor, blending, program and vertex layout from its arguments, relying on
 * nothing from the draw before. The two programs share their vertex stage and differ in whether
 * the colour is multiplied by a texture.
 */
#include "engine/render/Gpu.h"

#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The same slots are bound in both programs, so one vertex layout serves either.
enum Attribute : GLuint { Position, Color, TextureCoordinate };

// `scale` is 2 divided by the size in points, which maps 0 to size onto -1 to 1: at a width of
// 800, x = 600 becomes 600 * 0.0025 - 1 = 0.5.
constexpr const char* VertexShader = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec4 color;
    attribute vec2 uv;
    varying vec4 tint;
    varying vec2 spot;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        tint = color;
        spot = uv;
    })";

// High precision, because half floats can neither address a large atlas nor be computed quickly
// by a software renderer.
constexpr const char* TexturedShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec4 tint;
    varying vec2 spot;
    void main() {
        gl_FragColor = texture2D(picture, spot) * tint;
    })";

constexpr const char* PlainShader = R"(
    precision highp float;
    varying vec4 tint;
    void main() {
        gl_FragColor = tint;
    })";

Gpu* currentGpu = nullptr;

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on until the program it is attached to is
    // gone.
    glDeleteShader(shader);
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void setScissor(const Bounds& pixels) {
    const GLint left = std::lround(pixels.left);
    const GLint bottom = std::lround(pixels.bottom);
    glScissor(left, bottom, std::lround(pixels.right) - left, std::lround(pixels.top) - bottom);
}

void applyClip(const Bounds& clip, const Rect& viewport, Size sizeInPoints) {
    const bool clipped = clip != Bounds::everything();
    setEnabled(GL_SCISSOR_TEST, clipped);
    if (clipped) {
        const float scaleX = viewport.size.width / sizeInPoints.width;
        const float scaleY = viewport.size.height / sizeInPoints.height;
        const Vec2 origin = viewport.origin;
        const Bounds pixels{origin.x + clip.left * scaleX, origin.y + clip.bottom * scaleY,
                            origin.x + clip.right * scaleX, origin.y + clip.top * scaleY};
        // A clip may have edges as far out as the largest float. Cutting it to the viewport brings
        // them into range before they are rounded to integers.
        setScissor(pixels.intersection(Bounds::of(viewport)));
    }
}

void applyBlending(const DrawState& state) {
    setEnabled(GL_BLEND, !state.opaque);
    // The target's alpha is left alone: a desktop would let other windows shine through.
    glBlendFuncSeparate(static_cast<GLenum>(state.blend.source),
                        static_cast<GLenum>(state.blend.destination), GL_ZERO, GL_ONE);
    glBlendEquationSeparate(static_cast<GLenum>(state.blend.equation), GL_FUNC_ADD);
}

void setAttribute(Attribute attribute, GLint components, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Integer types are normalized, so a colour byte of 255 reaches the shader as 1.0, while
    // floats pass unchanged.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), first);
}

void fill(Color4F color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Gpu::Gpu() : textured_(buildProgram(TexturedShader)), plain_(buildProgram(PlainShader)) {
    glDisable(GL_DITHER);
    // Both programs are built before this line, so a constructor that throws never registers its
    // object.
    currentGpu = this;
}

Gpu::~Gpu() {
    currentGpu = nullptr;
    glDeleteProgram(textured_.name);
    glDeleteProgram(plain_.name);
}

Gpu* Gpu::current() {
    return currentGpu;
}

void Gpu::clear(const Rect& viewport, Color4F color) const {
    // Clearing obeys the scissor, and an earlier draw may have left one on.
    glDisable(GL_SCISSOR_TEST);
    // An origin away from zero means there are bars: the whole target turns black first, then the
    // scissor confines the colour to the viewport.
    if (viewport.origin != Vec2()) {
        fill({0, 0, 0, 1});
        glEnable(GL_SCISSOR_TEST);
        setScissor(Bounds::of(viewport));
    }
    fill(color);
}

void Gpu::draw(const DrawState& state, std::span<const Vertex> triangles, const Rect& viewport,
               Size sizeInPoints) const {
    glViewport(std::lround(viewport.origin.x), std::lround(viewport.origin.y),
               std::lround(viewport.size.width), std::lround(viewport.size.height));
    applyClip(state.clip, viewport, sizeInPoints);
    applyBlending(state);

    const Program& program = state.texture ? textured_ : plain_;
    glUseProgram(program.name);
    glUniform2f(program.scaleUniform, 2 / sizeInPoints.width, 2 / sizeInPoints.height);
    if (state.texture) {
        glBindTexture(GL_TEXTURE_2D, state.texture->name());
    }

    // Needs at least one vertex. DrawList keeps to this, because a command without vertices has
    // empty bounds and is never batched. The pointers below are plain memory addresses, so no
    // array buffer may be bound.
    const Vertex& first = triangles.front();
    setAttribute(Position, 2, GL_FLOAT, &first.position);
    setAttribute(Color, 4, GL_UNSIGNED_BYTE, &first.color);
    setAttribute(TextureCoordinate, 2, GL_FLOAT, &first.uv);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void Gpu::read(Vec2 origin, Bitmap& bitmap) const {
    // The bitmap must already hold bytes for its full size, as one from Bitmap::blank does. Rows
    // of four-byte pixels meet the default pack alignment of 4 without gaps. OpenGL delivers the
    // bottom row first, hence the flip.
    glReadPixels(std::lround(origin.x), std::lround(origin.y), bitmap.width, bitmap.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    bitmap.flipVertically();
}

Gpu::Program Gpu::buildProgram(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect when the program is linked, so they have to be bound before that.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Color, "color");
    glBindAttribLocation(program, TextureCoordinate, "uv");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes linking fail as well, so this one check covers both
    // steps.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("Cannot build a shader: ") + reason.data());
    }
    return {program, glGetUniformLocation(program, "scale")};
}

} // namespace engine
