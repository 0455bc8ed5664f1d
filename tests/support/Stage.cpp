/*
 * Plays the main loop by hand on the engine's one director. Every frame goes through `step`, which
 * moves the clock and then runs the director; gestures send an event and step, and the methods
 * that look at pixels go through `drawFrame`. Frames are normally run with the renderer discarding
 * its work, which `drawFrame` suspends for a single frame. The director and the caches are shared
 * by the process, so the destructor has to empty them for the next stage.
 */
#include "support/Stage.h"

#include "desktop/GlWindow.h"
#include "engine/core/Clock.h"
#include "engine/files/FileSystem.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Java.h"
#include "support/Sandbox.h"

#include <stdexcept>
#include <thread>

namespace support {
namespace {

using namespace engine;

constexpr Size DesignResolution{480, 320};
constexpr float ContentScale = 2;

Director& director() {
    return Director::instance();
}

int framesIn(float seconds) {
    // Rounds to the nearest whole frame: 0.12 s is 7.2 frames and gives 7, while less than half a
    // frame gives 0.
    return static_cast<int>(std::lround(seconds / Stage::FrameTime));
}

std::unique_ptr<View> makeView(Stage::Graphics graphics, Size pixels) {
    if (graphics == Stage::Graphics::None) {
        return std::make_unique<View>(pixels);
    }
    desktop::GlWindow::Options options;
    options.width = static_cast<int>(pixels.width);
    options.height = static_cast<int>(pixels.height);
    options.offscreen = true;
    return std::make_unique<desktop::GlWindow>(options);
}

} // namespace

Stage::Stage(Graphics graphics, Size pixels) : view_(makeView(graphics, pixels)) {
    view_->setDesignResolution(DesignResolution);
    director().setView(view_.get());
    director().setContentScale(ContentScale);
    // Comes before the first `show`, so that the frame run there is discarded too.
    drawAllFrames(false);
    show(Scene::create());
}

Stage::~Stage() {
    // The view is a member and dies only after this body, so the scene and the caches are let go
    // while it still exists, and the director forgets it before it is gone.
    director().shutDown();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    director().setView(nullptr);
}

void Stage::startApplication(const std::string& assets) {
    useGameAssets();
    if (!assets.empty()) {
        // Overrides the root that `useGameAssets` has just set. Both happen before the library
        // loads and `onStart` runs, so these find the chosen folder in place.
        FileSystem::instance().setAssetRoot(assets);
    }
    java::loadLibrary();
    if (!Application::current() || !Application::current()->onStart()) {
        throw std::runtime_error("The application did not start");
    }
}

void Stage::show(Node* node) {
    if (!node) {
        throw std::invalid_argument("There is no node to show");
    }
    // A scene goes on stage as it is; any other node becomes the child of a new one.
    auto* scene = dynamic_cast<Scene*>(node);
    if (!scene) {
        scene = Scene::create();
        scene->addChild(node);
    }
    director().replaceScene(scene);
    // The director changes scenes in a frame, so without this one `scene` would still return the
    // old scene. A frame time of 0 leaves the clock alone.
    step(1, 0);
}

Scene& Stage::scene() {
    return *director().runningScene();
}

void Stage::step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        // Decoding is finished before the frame, so the result does not depend on the speed of the
        // decoding thread. The clock moves next, so that code run by the frame already reads the
        // new time.
        TextureCache::instance().waitForDecoding();
        Clock::advance(std::chrono::duration<double>(frameTime));
        director().runFrame(frameTime);
    }
}

void Stage::advance(float seconds) {
    step(framesIn(seconds));
}

bool Stage::advanceUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame and again after the last. The default 10 s
    // allow 600 frames and so up to 601 tests; a condition that already holds runs no frame.
    for (int framesLeft = framesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        step();
    }
    return true;
}

bool Stage::waitUntil(const std::function<bool()>& condition, float maxRealSeconds) {
    using namespace std::chrono;
    // Measured on the system's steady clock, since the engine's clock moves only when `step` moves
    // it.
    const auto deadline = steady_clock::now() + duration<double>(maxRealSeconds);
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        // Leaves the other thread time to work. Each round takes at least 1 ms but moves the game
        // by 1/60 s, so the default 20 s can hold up to some 20,000 frames, or about 333 s of game
        // time.
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

void Stage::touchDown(Vec2 point, int finger) {
    director().events().dispatchTouches(TouchPhase::Began, {{finger, point}});
}

void Stage::touchMove(Vec2 point, int finger) {
    director().events().dispatchTouches(TouchPhase::Moved, {{finger, point}});
}

void Stage::touchUp(Vec2 point, int finger) {
    director().events().dispatchTouches(TouchPhase::Ended, {{finger, point}});
}

void Stage::scroll(Vec2 point, float notches) {
    director().events().dispatchScroll(point, {0, notches});
}

void Stage::tap(Vec2 point) {
    // With 0 frames the loop in `drag` is skipped, and its division with it: the finger goes down,
    // a frame runs, it goes up, and another frame runs.
    drag(point, point, 0);
}

void Stage::tap(const Node* node) {
    if (!node) {
        throw std::invalid_argument("There is no node to tap");
    }
    // Only the point is passed on, so a node lying on top may take the touch instead.
    tap(node->toWorldSpace(node->contentSize().center()));
}

void Stage::drag(Vec2 from, Vec2 to, int frames) {
    touchDown(from);
    step();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last move land exactly on `to`: from x = 0 to 100 in 10
        // frames, the moves go to 10, 20 and so on up to 100.
        touchMove(mix(from, to, static_cast<float>(i) / frames));
        step();
    }
    touchUp(to);
    step();
}

void Stage::pinch(Vec2 center, float fromDistance, float toDistance, int frames) {
    const auto touchBoth = [&](TouchPhase phase, float distance) {
        const Vec2 half{distance / 2, 0};
        // Both fingers travel in one event, half the distance to each side: 100 apart means 50
        // left and 50 right of the center.
        director().events().dispatchTouches(phase, {{0, center - half}, {1, center + half}});
        step();
    };
    touchBoth(TouchPhase::Began, fromDistance);
    for (int i = 1; i <= frames; ++i) {
        touchBoth(TouchPhase::Moved, mix(fromDistance, toDistance, static_cast<float>(i) / frames));
    }
    touchBoth(TouchPhase::Ended, toDistance);
}

void Stage::pressBack() {
    director().events().dispatchKeyRelease(Key::Back);
    step();
}

Renderer::Statistics Stage::drawFrame() {
    director().renderer().setDiscarding(false);
    step(1, 0);
    // Goes back to the mode chosen with `drawAllFrames`, not simply to discarding.
    director().renderer().setDiscarding(!drawsAllFrames_);
    return director().renderer().statistics();
}

Bitmap Stage::capture() {
    // An offscreen window has a single buffer, so the picture is still there after the frame.
    drawFrame();
    return std::move(director().renderer().readPixels()->bitmap());
}

Color3 Stage::colorAt(Vec2 point) {
    const Bitmap picture = capture();
    // Turns points into pixels and then flips the rows, as world y runs upwards and picture rows
    // run down. In a picture 640 high over 320 points the factor is 2, so the point (100, 10) is
    // column 200, row 640 - 1 - 20 = 619. A y of 320 would give row -1, so points must lie below
    // the top edge.
    const Vec2 pixel = point * (picture.height / view_->windowSize().height);
    return pixelAt(picture, static_cast<int>(pixel.x),
                   picture.height - 1 - static_cast<int>(pixel.y))
        .rgb();
}

void Stage::screenshot(const std::string& name) {
    // Without graphics the capture would be plain black, so this fails loudly instead of saving
    // it.
    if (!Gpu::current()) {
        throw std::logic_error("A screenshot needs a stage with graphics");
    }
    const std::filesystem::path path = buildFolder() / "screens" / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    Image::create(capture())->savePng(path);
}

void Stage::drawAllFrames(bool all) {
    drawsAllFrames_ = all;
    director().renderer().setDiscarding(!all);
}

Color4 pixelAt(const Bitmap& bitmap, int x, int y) {
    const std::size_t red = y * bitmap.rowBytes() + x * Bitmap::BytesPerPixel;
    const auto& bytes = bitmap.bytes;
    return {bytes.at(red), bytes.at(red + 1), bytes.at(red + 2), bytes.at(red + 3)};
}

} // namespace support
