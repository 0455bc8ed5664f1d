/*
 * Takes the two baselines that the game's own figures are held against. One sets up plain OpenGL
 * state in an offscreen stage and times repeated frames with it; the other times the start of the
 * VM and the stage themselves. Both hold a sandbox for as long as they run, and both wait for the
 * driver with glFinish before the clock stops.
 */
#include "Floors.h"

#include "support/Java.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <GLES2/gl2.h>

#include <numeric>
#include <optional>
#include <vector>

namespace bench {
namespace {

constexpr int Width = 1136;
constexpr int Height = 640;
constexpr int Layers = 3;
constexpr int Frames = 120;

constexpr const char* VertexShader = R"(
    attribute vec2 corner;
    varying vec2 place;
    void main() {
        place = corner * 0.5 + 0.5;
        gl_Position = vec4(corner, 0.0, 1.0);
    })";
constexpr const char* FragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 place;
    void main() { gl_FragColor = texture2D(picture, place); })";

void useLayerProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // The location must be set before linking to take effect; bareLayers feeds the corners to
    // attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

void bindLayerTexture() {
    std::vector<GLubyte> pixels(std::size_t{Width} * Height * 4);
    // The bytes count up and wrap from 255 to 0, so the first pixel is 0, 1, 2, 3 and the pattern
    // repeats every 64 pixels. Alpha varies with it, which gives the blending something to do.
    std::iota(pixels.begin(), pixels.end(), GLubyte{0});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, and OpenGL ES 2 wants clamping for sizes that are not
    // powers of two. Without these settings the texture would be incomplete and read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

} // namespace

Figures bareLayers() {
    const support::Sandbox sandbox;
    const support::Stage stage(support::Stage::Graphics::Offscreen);
    useLayerProgram();
    bindLayerTexture();
    static constexpr std::array<GLfloat, 8> Corners{-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With no buffer bound, this is a pointer into our own memory, which must stay valid for every
    // draw.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, Corners.data());
    glEnableVertexAttribArray(0);
    glViewport(0, 0, Width, Height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto drawFrame = [] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int layer = 0; layer < Layers; ++layer) {
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // Without it the clock would measure how fast commands queue up, not how fast they are
        // drawn.
        glFinish();
    };
    return {medianOf(Frames, [&] { return millisecondsOf(drawFrame); })};
}

Figures bareStart() {
    const support::Sandbox sandbox;
    // Empty at first, so that building the stage falls inside the timing, while the stage lives on
    // until the memory is read.
    std::optional<support::Stage> stage;
    const double time = millisecondsOf([&] {
        support::java::vm();
        stage.emplace(support::Stage::Graphics::Offscreen);
        stage->drawFrame();
        glFinish();
    });
    return {time, peakResidentMebibytes()};
}

} // namespace bench
