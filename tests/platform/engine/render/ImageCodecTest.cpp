/*
 * Measures, decodes and saves pictures, both from sample files in three formats and from archives
 * built in memory. The samples are cut at every length and altered at every byte to show that a
 * decoded bitmap holds as many bytes as its size calls for. The archives let the claimed size and
 * the pixels held differ at will.
 */
#include "engine/render/ImageCodec.h"

#include "engine/files/FileSystem.h"
#include "support/EngineTest.h"

#include <zlib.h>

namespace engine {
namespace {

using support::pixelAt;
using ImageCodecTest = support::EngineTest;

constexpr const char* Samples[] = {"quarters.png", "orange.jpg", "swatches.pvr.ccz"};

std::string bytesOf(std::string_view fileName) {
    // A missing sample throws here, so it cannot pass for an empty picture.
    return FileSystem::instance().read(fileName).value();
}

/// An archive that claims the size but holds only `pixels`.
std::string archive(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early.
    std::string texture("PVR\3\2\0\0\0rgba\10\10\10\10", 16);
    for (const std::uint32_t word : {0U, 0U, height, width, 1U, 1U, 1U, 1U, 0U}) {
        // Words go in as they lie in memory, with the height before the width.
        texture.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    texture += pixels;

    // Starts as the largest size the result can have; compress() replaces it with the real one, to
    // which the buffer is cut below.
    uLongf size = compressBound(texture.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(texture.data()), texture.size());
    return std::string("CCZ!\0\0\0\2\0\0\0\0\xff\xff\xff\xff", 16) + packed.substr(0, size);
}

TEST_F(ImageCodecTest, MeasuringAgreesWithDecoding) {
    for (const char* name : Samples) {
        const auto measured = codec::measure(bytesOf(name));
        const auto decoded = codec::decode(bytesOf(name));
        ASSERT_TRUE(measured && decoded) << name;
        EXPECT_EQ(measured->width, decoded->width) << name;
        // Measuring fills in the size but no pixels, so the byte count is worked out from the size
        // and compared with what decoding yields.
        EXPECT_EQ(measured->byteCount(), decoded->bytes.size()) << name;
        EXPECT_TRUE(measured->bytes.empty()) << name;
    }
}

TEST_F(ImageCodecTest, SavedPngReadsBackTheSame) {
    const Bitmap original = codec::decode(bytesOf("quarters.png")).value();
    EXPECT_EQ(pixelAt(original, 63, 0), (Color4{0, 255, 0, 255}));

    const std::string path = FileSystem::instance().writableFolder() + "copy.png";
    ASSERT_TRUE(codec::savePng(original, path));
    EXPECT_EQ(codec::decode(bytesOf(path)).value().bytes, original.bytes);
    EXPECT_FALSE(codec::savePng(original, "/no/such/folder/copy.png"));
}

TEST_F(ImageCodecTest, EveryTruncationIsRefused) {
    for (const char* name : Samples) {
        const std::string whole = bytesOf(name);
        // Starts at 0, so empty input is covered too.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            ASSERT_FALSE(codec::decode(whole.substr(0, length))) << name << " cut to " << length;
        }
    }
}

TEST_F(ImageCodecTest, DamageNeverGivesAPictureWithoutItsPixels) {
    for (const char* name : Samples) {
        const std::string whole = bytesOf(name);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            std::string damaged = whole;
            // Flips four bits of one byte. Some changes still decode, which is allowed; what must
            // not happen is a size that disagrees with the pixels.
            damaged[i] ^= 0x55;
            if (const auto bitmap = codec::decode(damaged)) {
                ASSERT_EQ(bitmap->bytes.size(), bitmap->byteCount()) << name << " at " << i;
            }
        }
    }
}

TEST_F(ImageCodecTest, ArchiveMustHoldExactlyThePixelsItClaims) {
    // Two pixels of four bytes each take all eight letters, and the second one starts at 'e'.
    EXPECT_EQ(pixelAt(codec::decode(archive(2, 1, "abcdefgh")).value(), 1, 0),
              (Color4{'e', 'f', 'g', 'h'}));

    EXPECT_FALSE(codec::decode(archive(2, 1, "abcd")));
    EXPECT_FALSE(codec::decode(archive(1, 1, "abcdefgh")));
    EXPECT_FALSE(codec::measure(archive(0, 1, "")));
    // Claims 4096 * 4096 * 4 bytes, which is 64 MiB, and holds four.
    EXPECT_FALSE(codec::measure(archive(4096, 4096, "abcd")));
    // 0x40000001 * 4 wraps to 4 in 32 bits, which would match the four bytes held, so the size
    // must be computed in a wider type.
    EXPECT_FALSE(codec::measure(archive(0x40000001, 1, "abcd")));
}

} // namespace
} // namespace engine
