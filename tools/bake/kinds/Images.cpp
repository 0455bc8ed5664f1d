/*
 * Renders each SVG into a PNG or JPEG image, or cuts it into a row of numbered tiles. Planning
 * splices the drawing and reads its settings from attributes of the root element; rendering, size
 * checks and encoding happen only when the product has to be made.
 */
#include "kinds/Kinds.h"
#include "picture/Encoders.h"
#include "picture/Splicing.h"

#include <bit>

namespace bake {
namespace {

struct ImageFolder {
    const char* sources;
    const char* products;
    bool repeats;
};

constexpr ImageFolder ImageFolders[] = {
    {"art/images", "Resources-main/images/hd", false},
    {"art/textures", "Resources-main/levels/hd", true},
    {"particles", "Resources-main/particles", false},
};

struct Image {
    Drawing drawing;
    double density;
    int tiles; ///< 0 for an image that is not cut.
    bool repeats;
    Path product;
};

// Checks the bitmap that is about to be written, so for a cut image the limits hold for each tile
// and the whole may be wider. With repeats set, 256 by 64 passes and 300 by 64 fails.
std::string encode(const Bitmap& bitmap, const Image& image) {
    const unsigned width = bitmap.width();
    const unsigned height = bitmap.height();
    if (std::max(width, height) > LargestTextureSide) {
        fail("too large for a texture");
    }
    if (image.repeats && !(std::has_single_bit(width) && std::has_single_bit(height))) {
        fail("the sides of a repeating texture must be powers of two");
    }
    // planImage has let only the two extensions through, so anything but PNG is a JPEG.
    return image.product.extension() == ".png" ? encodePng(bitmap) : encodeJpeg(bitmap);
}

Products makeImage(const Image& image) {
    const Bitmap whole = image.drawing.render(image.density);
    if (image.tiles <= 0) {
        return {{image.product, encode(whole, image)}};
    }
    // Tiles must be equally wide: 300 pixels make 4 tiles of 75, but 302 would leave 2 over.
    if (whole.width() % image.tiles != 0) {
        fail("its width does not divide into " + std::to_string(image.tiles) + " tiles");
    }
    Products products;
    for (int index = 0; index < image.tiles; ++index) {
        Bitmap tile(whole.width() / image.tiles, whole.height());
        // Shifts the whole image left until the tile's part begins at 0. With tiles of 75, tile 2
        // shifts it by 150.
        tile.stamp(whole, -index * tile.width(), 0);
        // With 4 tiles, map.png becomes map-0.png to map-3.png.
        const std::string name = image.product.stem().string() + '-' + std::to_string(index) +
                                 image.product.extension().string();
        products[image.product.parent_path() / name] = encode(tile, image);
    }
    return products;
}

Recipe planImage(const Path& source, const ImageFolder& folder, const SvgLibrary& library) {
    // Only ".svg" is cut off, so leaf.png.svg gives leaf.png, whose extension then chooses the
    // format.
    const Path name = source.stem();
    if (name.extension() != ".png" && name.extension() != ".jpg") {
        fail("an image is named NAME.png.svg or NAME.jpg.svg");
    }
    const SvgFile file(source);
    // Without the attributes, the density is the standard one and the tile count is 0, so the
    // image stays whole.
    const Image image{splice(file.root(), &file, library),
                      file.root().attribute("data-density").as_double(StandardDensity),
                      file.root().attribute("data-tiles").as_int(), folder.repeats,
                      folder.products / name};
    // Density and tile count are listed apart from the drawing so that changing either one alters
    // the fingerprint.
    return {PictureRevision + std::to_string(image.density) + std::to_string(image.tiles) +
                image.drawing.svg,
            [image] { return makeImage(image); }};
}

} // namespace

std::vector<Job> imageJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const ImageFolder& folder : ImageFolders) {
        for (const Path& source : findFiles(sources.root / folder.sources, ".svg")) {
            jobs.push_back(
                {source, [&, source] { return planImage(source, folder, sources.library); }});
        }
    }
    return jobs;
}

} // namespace bake
