#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Plain pixels, free to travel between threads: red, green, blue and alpha bytes, rows top to
/// bottom with no gap between them.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;
    /// Larger pictures are refused before any memory is set aside for them.
    static constexpr int MaxSide = 4096;

    int width = 0;
    int height = 0;
    /// Empty when only the picture's size was read.
    std::vector<std::uint8_t> bytes;
    bool premultiplied = false;
    /// No pixel lets anything shine through. False when that is not known.
    bool opaque = false;

    static bool isValidSize(std::int64_t width, std::int64_t height) {
        return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
    }

    /// Transparent black.
    static Bitmap blank(int width, int height);

    std::size_t rowBytes() const { return static_cast<std::size_t>(width) * BytesPerPixel; }
    std::size_t byteCount() const { return rowBytes() * height; }

    /// Multiplies the colours by their alpha, unless that is already done, and works out `opaque`.
    void premultiply();
    void makeOpaque();
    void flipVertically();
};

} // namespace engine
