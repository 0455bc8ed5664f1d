/*
 * Tests the blur and the transposition of pixels on small images. blurGreen puts a list of values
 * into the green channel, blurs the image and reads the channel back, so expected results can be
 * written as plain numbers. The same line is blurred once as a row and once as a column, which
 * must agree.
 */
#include "engine/render/Image.h"
#include "images/QOBlur.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qo::image {
namespace {

using Values = std::vector<int>;

/// Blurs an image with these values in its green channel, and returns that channel.
Values blurGreen(const Values& values, int width, unsigned radius, unsigned passes) {
    // The values fill the image row by row, so their number must be a multiple of width.
    const int count = static_cast<int>(values.size());
    auto* image = engine::Image::create(engine::Bitmap::blank(width, count / width));
    for (int i = 0; i < count; ++i) {
        image->bitmap().bytes[i * engine::Bitmap::BytesPerPixel + 1] = values[i];
    }
    tentBlur1D(image, radius, passes);

    Values blurred;
    for (int i = 0; i < count; ++i) {
        const engine::Color4 pixel = support::pixelAt(image->bitmap(), i % width, i / width);
        // Red and blue must stay zero and alpha opaque, at the edges too.
        EXPECT_EQ(pixel, (engine::Color4{0, pixel.g, 0, engine::Opaque}));
        blurred.push_back(pixel.g);
    }
    return blurred;
}

TEST(Blur, WeighsRowsAndColumnsWithATent) {
    // Radius 1 weighs 1, 2, 1 out of 4: 255 gives 63 beside the centre and 127 on it, rounded
    // down. At an end the missing neighbour's weight is dropped, leaving 2 and 1 out of 3, so the
    // second pass has about 63 / 3 there and not 63 / 4. This keeps a plain line from darkening at
    // its ends.
    const struct {
        Values line;
        unsigned radius;
        unsigned passes;
        Values blurred;
    } cases[] = {
        {{0, 0, 255, 0, 0}, 1, 1, {0, 63, 127, 63, 0}},
        {{0, 0, 255, 0, 0}, 1, 2, {20, 63, 95, 63, 20}},
        {{0, 0, 0, 160, 0, 0, 0}, 0, 1, {0, 0, 0, 160, 0, 0, 0}},
        {{100, 100, 100, 100}, 1, 1, {99, 100, 100, 99}},
    };
    for (const auto& [line, radius, passes, blurred] : cases) {
        EXPECT_EQ(blurGreen(line, static_cast<int>(line.size()), radius, passes), blurred);
        EXPECT_EQ(blurGreen(line, 1, radius, passes), blurred);
    }
}

TEST(Blur, CopesWithAnImageSmallerThanItsRadius) {
    for (const unsigned radius : {2U, 6U, 4000000000U}) {
        // With radius 2 the two pixels of a line weigh 3 and 2 out of 5. The top row 0, 200
        // becomes 80, 120, and the columns then give 96 and 104. The largest radius would overflow
        // 32 bits if doubled.
        const Values blurred = blurGreen({0, 200, 200, 0}, 2, radius, 1);
        for (const int value : blurred) {
            EXPECT_NEAR(value, 100, 6) << radius;
        }
    }
}

TEST(Blur, TransposesAcrossTileBoundaries) {
    for (const auto& [width, height] : {std::pair{3U, 2U}, {17U, 17U}, {3U, 100U}}) {
        std::vector<std::uint32_t> source(width * height);
        std::vector<std::uint32_t> target(source.size());
        std::iota(source.begin(), source.end(), 1);
        transpose(source.data(), target.data(), width, height);
        for (unsigned i = 0; i < target.size(); ++i) {
            // The target is height pixels wide, so i % height is the source row and i / height the
            // source column. For 3 by 2, target[1] comes from row 1, column 0: 1 * 3 + 0 + 1 = 4.
            ASSERT_EQ(target[i], i % height * width + i / height + 1);
        }
    }
}

} // namespace
} // namespace qo::image
