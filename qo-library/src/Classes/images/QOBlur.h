#pragma once

#include <cstdint>

namespace engine {
class Image;
} // namespace engine

namespace qo::image {

/// Blurs an image in place with a tent filter, along the rows and then along the columns, `passes`
/// times each. `radius` is in pixels and may exceed the image; the result is opaque. The cost does
/// not depend on the radius.
void tentBlur1D(engine::Image* image, unsigned radius, unsigned passes);

/// Writes the `width` x `height` pixels of `source` into `target` with rows and columns exchanged.
void transpose(const std::uint32_t* source, std::uint32_t* target, unsigned width, unsigned height);

} // namespace qo::image
