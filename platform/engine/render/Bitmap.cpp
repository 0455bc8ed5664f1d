/*
 * Works on tightly packed four-byte pixels in place: it creates zero-filled ones, multiplies
 * colours by alpha, forces alpha to full and reverses the rows. The passes that read or write
 * alpha also settle the `opaque` flag.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Color.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int Alpha = 3;

} // namespace

Bitmap Bitmap::blank(int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bytes.resize(bitmap.byteCount());
    return bitmap;
}

void Bitmap::premultiply() {
    opaque = true;
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += BytesPerPixel) {
        if (pixel[Alpha] == Opaque) {
            continue;
        }
        opaque = false;
        // The colours are final already, so one translucent pixel settles `opaque` and the rest
        // need no look.
        if (premultiplied) {
            return;
        }
        for (int channel = 0; channel < Alpha; ++channel) {
            pixel[channel] = modulate(pixel[channel], pixel[Alpha]);
        }
    }
    premultiplied = true;
}

void Bitmap::makeOpaque() {
    for (std::size_t i = Alpha; i < bytes.size(); i += BytesPerPixel) {
        bytes[i] = Opaque;
    }
    opaque = true;
}

void Bitmap::flipVertically() {
    // An odd height leaves the middle row alone: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* topRow = bytes.data() + top * rowBytes();
        std::swap_ranges(topRow, topRow + rowBytes(), bytes.data() + bottom * rowBytes());
    }
}

} // namespace engine
