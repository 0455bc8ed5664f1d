/*
 * Renders a drawing's SVG text with librsvg into a new bitmap, whose size is the box in points
 * times the density. Parsing and rendering failures both end in an error that names the drawing.
 */
#include "picture/Drawing.h"

#include "core/Files.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// Far beyond any real picture, and small enough for a mistyped box to fail at once.
constexpr double LongestSide = 4 * LargestTextureSide;

int toPixels(double points, double density) {
    // At least one pixel remains: 0.2 points at density 2 is 0.4, which rounds to 0 and is raised
    // to 1. The limit is checked before the cast, while the number is still a double.
    const double pixels = std::max(1.0, std::round(points * density));
    if (pixels > LongestSide) {
        fail("a side of " + std::to_string(points) + " points is too long");
    }
    return static_cast<int>(pixels);
}

[[noreturn]] void failWith(const std::string& name, GError* error) {
    // Copied first, because the message is freed together with the error.
    const std::string reason = error->message;
    g_error_free(error);
    fail("cannot draw \"" + name + "\": " + reason);
}

} // namespace

Bitmap Drawing::render(double density) const {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) {
        failWith(name, error);
    }
    Bitmap bitmap(toPixels(box.width, density), toPixels(box.height, density));
    const RsvgRectangle viewport{0, 0, double(bitmap.width()), double(bitmap.height())};
    if (!rsvg_handle_render_document(handle.get(), bitmap.paint().get(), &viewport, &error)) {
        failWith(name, error);
    }
    return bitmap;
}

} // namespace bake
