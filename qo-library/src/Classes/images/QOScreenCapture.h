#pragma once

#include <functional>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace qo {

using ImageFunction = std::function<void(engine::Image*)>;

/// Hands `callback` the next frame at full resolution, once everything in it is drawn. A callback
/// that keeps the image retains it.
void captureScreenInPixels(ImageFunction callback);

/// The running scene, drawn again off screen at `scale` times its size in points. The pool holds
/// the image; null when it would have no pixels.
engine::Image* captureScreenInPoints(float scale);

/// A new sprite of that capture, blurred `passes` times over `radius` points of its own size.
engine::Sprite* captureBlurredScreenInPoints(float scale, int radius, int passes);

/// A new sprite with a texture of its own, made of the image after `process` has had it. Without an
/// image the sprite is empty.
engine::Sprite* createSpriteFromImage(engine::Image* image, const ImageFunction& process = {});

} // namespace qo
