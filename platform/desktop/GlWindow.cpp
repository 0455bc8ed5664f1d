/*
 * Opens an SDL window with an OpenGL ES 2.0 context and presents the engine's view in it. The
 * members are built in the order video system, window, context, and each needs the one before it.
 * The frame size is in drawable pixels, while mouse positions come in window units, so input is
 * first turned into fractions of the window. A failed SDL step throws, with SDL's own error text.
 */
#include "desktop/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

using engine::Size;
using engine::Vec2;

constexpr int MinWindowSide = 160;

/// Phones get by with fewer, but on a large screen gradients would show bands.
constexpr int MinColorBits = 8;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself, SDL would settle for a window that nobody can see.
void chooseVisibleDriver() {
    // X11 is tried first when both displays exist. These hints have normal priority, so an
    // SDL_VIDEODRIVER in the environment still wins over them. That is also why the last branch
    // throws only when that variable is missing too.
    if (isSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (isSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Window* createWindow(const GlWindow::Options& options) {
    const engine::GlContextAttributes& wanted = options.attributes;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The request can raise a colour depth but not lower it below the minimum: 5 bits become 8,
    // and 10 stay 10.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, std::max(wanted.redBits, MinColorBits));
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, std::max(wanted.greenBits, MinColorBits));
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, std::max(wanted.blueBits, MinColorBits));
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencilBits);

    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fail("Cannot open a window");
    }
    SDL_SetWindowMinimumSize(window, MinWindowSide, MinWindowSide);
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        fail("Cannot make an OpenGL ES 2.0 context");
    }
    // Asks each swap to wait for the screen. The result is not checked, because the main loop also
    // paces the frames itself.
    SDL_GL_SetSwapInterval(1);
    return context;
}

} // namespace

GlWindow::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) {
        // Override priority is needed here, or an SDL_VIDEODRIVER in the environment would replace
        // the offscreen driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without a main loop nobody would act on the quit event that Ctrl+C turns into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        chooseVisibleDriver();
    }
    // Otherwise SDL would also report each finger as a mouse, and one touch would be dispatched
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot open the display");
    }
}

// Runs after the context and the window are gone, because members are destroyed in reverse order
// of declaration.
GlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The frame starts at the size asked for, whatever the window manager makes of it, because that
// decides the picture's aspect.
GlWindow::GlWindow(const Options& options)
    : View(sizeOf(options.width, options.height)), video_(options.offscreen),
      window_(createWindow(options), SDL_DestroyWindow),
      context_(createContext(window_.get()), SDL_GL_DeleteContext) {
    setTitle(options.title);
}

void GlWindow::showTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_.get());
}

void GlWindow::followWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    // An empty drawable is ignored, so the last usable frame size stays and later conversions have
    // a real size to work with.
    if (width > 0 && height > 0) {
        setFrameSize(sizeOf(width, height));
    }
}

Vec2 GlWindow::fractionToPoints(Vec2 fraction) const {
    return toPoints(frameSize().pointAt(fraction));
}

// Dividing by the window size, which is in the mouse's own units, cancels the screen's density.
// With a window 800 wide and a frame 1600 wide, x = 200 is the fraction 0.25, which is 400 in the
// frame.
Vec2 GlWindow::mouseToPoints(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return fractionToPoints({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

} // namespace desktop
