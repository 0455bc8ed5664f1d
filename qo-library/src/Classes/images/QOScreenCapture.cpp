/*
 * Captures the screen either by reading back a rendered frame or by drawing the running scene
 * again into an image, and turns such images into sprites. The blurred capture chains these steps:
 * render off screen, blur the bitmap, then make a texture from it.
 */
#include "images/QOScreenCapture.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "images/QOBlur.h"

#include <limits>

namespace qo {

using engine::Director;
using engine::Image;
using engine::Sprite;

void captureScreenInPixels(ImageFunction callback) {
    constexpr float AboveEverything = std::numeric_limits<float>::max();
    engine::Renderer& renderer = Director::instance().renderer();
    renderer.addCustomCommand(
        [&renderer, callback = std::move(callback)] { callback(renderer.readPixels()); },
        AboveEverything);
}

Image* captureScreenInPoints(float scale) {
    Director& director = Director::instance();
    const engine::Size window = director.windowSize();
    const auto toPixels = [&](float points) {
        // The size is cut to whole points before the content scale applies: 375 points at scale
        // 0.5 and content scale 2 give 187 * 2 = 374 pixels, not 375.
        return static_cast<int>(std::trunc(points * scale) * director.contentScale());
    };
    return director.renderer().renderToImage(
        toPixels(window.width), toPixels(window.height), window, [&] {
            if (engine::Scene* scene = director.runningScene()) {
                scene->visit(director.renderer(), {});
            }
        });
}

Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes) {
    // The blur counts in pixels, so 5 points at content scale 2 become a radius of 10.
    const auto pixelRadius = static_cast<unsigned>(radius * Director::instance().contentScale());
    return createSpriteFromImage(captureScreenInPoints(scale), [&](Image* capture) {
        image::tentBlur1D(capture, pixelRadius, passes);
    });
}

Sprite* createSpriteFromImage(Image* image, const ImageFunction& process) {
    if (!image) {
        return Sprite::create();
    }
    if (process) {
        // This must come before the texture is created, which takes its pixels from the bitmap.
        process(image);
    }
    return Sprite::createWithTexture(engine::Texture::create(image->bitmap()));
}

} // namespace qo
