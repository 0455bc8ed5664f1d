#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Application.h"
#include "engine/scene/View.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

/// The view on a desktop: a resizable window whose OpenGL ES 2.0 context is current on the thread
/// that made it.
class GlWindow : public engine::View {
public:
    struct Options {
        std::string title;
        int width = 0;
        int height = 0;
        engine::GlContextAttributes attributes;
        /// Draws real pixels that nobody sees, and needs no display.
        bool offscreen = false;
    };

    /// Throws std::runtime_error, with a line for the user, when there is no display or no context.
    explicit GlWindow(const Options& options);

    void present() override;

    /// Takes the frame size from the window, which the user may have resized.
    void followWindowSize();

    /// Converts a position given as fractions of the window, from its top left corner.
    engine::Vec2 fractionToPoints(engine::Vec2 fraction) const;
    /// Converts a mouse position, which on a dense screen is not in pixels.
    engine::Vec2 mouseToPoints(int x, int y) const;

private:
    void showTitle(const std::string& title) override;

    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    engine::Gpu gpu_;
};

} // namespace desktop
