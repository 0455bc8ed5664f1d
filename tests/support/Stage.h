#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
class Scene;
class View;
} // namespace engine

namespace support {

/// Stands in for the window and the main loop: runs frames of exactly 1/60 s, with the wall clock
/// in step, and plays the player's fingers. The window is 320 points high at a content scale of 2,
/// as in the game. One at a time, inside a `Sandbox`.
class Stage {
public:
    static constexpr float FrameTime = 1.0F / 60;

    enum class Graphics {
        /// No OpenGL: images are only measured and pictures come out black.
        None,
        /// Real pixels with no display. Only the frames that are looked at are drawn.
        Offscreen,
    };

    explicit Stage(Graphics graphics = Graphics::None, engine::Size pixels = {1136, 640});
    /// Takes the scene off stage and empties the caches.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Starts the game as the launcher does, on the game's assets or those in `assets`. Its first
    /// scene comes on stage with the next frame.
    void startApplication(const std::string& assets = {});

    /// Runs the scene, or a new scene around any other node, from a frame that takes no time.
    void show(engine::Node* node);
    template <class T>
    T* shown(T* node) {
        show(node);
        return node;
    }

    /// The running scene, which at first is an empty one.
    engine::Scene& scene();

    // Time. Every frame drains the release pool: keep a node in the scene or in a RefPtr.
    // An image being decoded is waited for, so a load always takes one frame.

    void step(int frames = 1, float frameTime = FrameTime);
    void advance(float seconds);
    /// Steps until the condition holds; false when the game's time runs out first.
    bool advanceUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// The same for what another thread brings about, with a limit in real time.
    bool waitUntil(const std::function<bool()>& condition, float maxRealSeconds = 20);

    // Input, in world points. These four run no frame.

    void touchDown(engine::Vec2 point, int finger = 0);
    void touchMove(engine::Vec2 point, int finger = 0);
    void touchUp(engine::Vec2 point, int finger = 0);
    void scroll(engine::Vec2 point, float notches);

    // Whole gestures, with a frame after each of their events.

    void tap(engine::Vec2 point);
    /// Taps the middle of the node's content.
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Moves two fingers, level on either side of `center`, from one distance apart to another.
    void pinch(engine::Vec2 center, float fromDistance, float toDistance, int frames = 10);
    void pressBack();

    // Looking. Each of these draws a frame that takes no time.

    /// Works without graphics too.
    engine::Renderer::Statistics drawFrame();
    engine::Bitmap capture();
    engine::Color3 colorAt(engine::Vec2 point);
    /// Saves build/screens/<name>.png.
    void screenshot(const std::string& name);

    /// Draws every frame from now on, as the real main loop does.
    void drawAllFrames(bool all = true);

private:
    std::unique_ptr<engine::View> view_;
    bool drawsAllFrames_ = false;
};

/// The pixel that lies `x` from the left and `y` from the top.
engine::Color4 pixelAt(const engine::Bitmap& bitmap, int x, int y);

} // namespace support
