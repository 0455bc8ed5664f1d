#pragma once

namespace engine {

/// The least bit depths that the game asks of the GL context.
struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

/// The game as the platform sees it. Constructing one makes it the current application; its
/// callbacks run on the engine thread.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null until the game has made one.
    static Application* current();

    virtual GlContextAttributes glContextAttributes() const { return {}; }
    /// Called once, when the view is ready; false ends the game.
    virtual bool onStart() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
