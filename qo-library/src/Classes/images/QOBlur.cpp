#include "images/QOBlur.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

namespace qo::image {
namespace {

constexpr int FractionBits = 24;
constexpr int ColorChannels = 3;
/// Small enough for a source tile and its target to stay in the processor's first cache.
constexpr unsigned TileSide = 16;

/// The tent filter for rows of one length.
class RowFilter {
public:
    RowFilter(int length, unsigned radius)
        : length_(length), radius_(static_cast<int>(std::min<unsigned>(radius, length))),
          prefixSums_(length + 1), normalisers_(length) {
        // Over a row of ones, the sums are the weights that lie inside the row.
        std::iota(prefixSums_.begin(), prefixSums_.end(), 0);
        sweep([this](int i, std::uint32_t weight) {
            normalisers_[i] = (1U << FractionBits) / weight;
        });
    }

    /// Blurs one channel in place; `channel` points at its byte in the row's first pixel.
    void apply(std::uint8_t* channel) {
        constexpr int Stride = engine::Bitmap::BytesPerPixel;
        for (int i = 0; i < length_; ++i) {
            prefixSums_[i + 1] = prefixSums_[i] + channel[i * Stride];
        }
        sweep([&](int i, std::uint32_t sum) {
            channel[i * Stride] =
                static_cast<std::uint8_t>((sum * normalisers_[i]) >> FractionBits);
        });
    }

private:
    std::uint32_t sumBefore(int index) const { return prefixSums_[std::clamp(index, 0, length_)]; }

    /// Hands `take` each pixel's weighted sum. Moving the tent by one pixel adds the pixels under
    /// its leading slope and takes away those under its trailing slope.
    template <class Take>
    void sweep(const Take& take) const {
        std::uint32_t sum = 0;
        for (int i = 1; i <= radius_; ++i) {
            sum += sumBefore(i);
        }
        for (int i = 0; i < length_; ++i) {
            sum += sumBefore(i + radius_ + 1) + sumBefore(i - radius_ - 1) - 2 * prefixSums_[i];
            take(i, sum);
        }
    }

    int length_;
    int radius_;
    std::vector<std::uint32_t> prefixSums_;
    std::vector<std::uint32_t> normalisers_;
};

void tentBlurRows(std::span<std::uint32_t> pixels, int rowLength, unsigned radius,
                  unsigned passes) {
    RowFilter filter(rowLength, radius);
    for (std::size_t start = 0; start < pixels.size(); start += rowLength) {
        auto* row = reinterpret_cast<std::uint8_t*>(&pixels[start]);
        for (unsigned pass = 0; pass < passes; ++pass) {
            for (int channel = 0; channel < ColorChannels; ++channel) {
                filter.apply(row + channel);
            }
        }
    }
}

} // namespace

void tentBlur1D(engine::Image* image, unsigned radius, unsigned passes) {
    engine::Bitmap& bitmap = image->bitmap();
    if (bitmap.bytes.empty()) {
        return;
    }
    std::vector<std::uint32_t> rows(bitmap.bytes.size() / engine::Bitmap::BytesPerPixel);
    std::vector<std::uint32_t> columns(rows.size());
    std::memcpy(rows.data(), bitmap.bytes.data(), bitmap.bytes.size());

    // The columns are blurred as rows, so that both passes read memory in order.
    tentBlurRows(rows, bitmap.width, radius, passes);
    transpose(rows.data(), columns.data(), bitmap.width, bitmap.height);
    tentBlurRows(columns, bitmap.height, radius, passes);
    transpose(columns.data(), rows.data(), bitmap.height, bitmap.width);

    std::memcpy(bitmap.bytes.data(), rows.data(), bitmap.bytes.size());
    bitmap.makeOpaque();
}

void transpose(const std::uint32_t* source, std::uint32_t* target, unsigned width,
               unsigned height) {
    for (unsigned top = 0; top < height; top += TileSide) {
        const unsigned bottom = std::min(top + TileSide, height);
        // Sixteen source rows at a time: each cache line read serves a whole tile.
        for (unsigned x = 0; x < width; ++x) {
            for (unsigned y = top; y < bottom; ++y) {
                target[x * height + y] = source[y * width + x];
            }
        }
    }
}

} // namespace qo::image
