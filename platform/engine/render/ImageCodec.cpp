/*
 * Tells PNG, JPEG and zlib-packed texture archives apart by their first bytes, and returns a size
 * alone or a size with pixels. PNG and JPEG are always measured first, which applies the size
 * limit and looks for damage, and only then decoded by SDL_image. Archives use one reader for both
 * purposes, which stops after the header when pixels are not wanted. Failures come back as an
 * empty optional.
 */
#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <mutex>

namespace engine::codec {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto PngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto JpegSignature = "\xff\xd8"sv;
/// Followed by the compression method, which must be 0: zlib.
constexpr auto ArchiveSignature = "CCZ!\0\0"sv;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) {
        // The bytes 1 and 2 give 1 << 8 | 2 = 258. Reading them as unsigned keeps values from 0x80
        // up from turning negative.
        value = value << 8 | byte;
    }
    return value;
}

std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(std::string(bytes.rbegin(), bytes.rend()));
}

std::optional<Bitmap> withSize(std::uint32_t width, std::uint32_t height) {
    // The check takes 64-bit values, so a huge unsigned size stays huge instead of turning
    // negative, and the casts below cannot overflow.
    if (!Bitmap::isValidSize(width, height)) {
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    return bitmap;
}

/// Checked here because the decoder would complain on standard error by itself.
bool hasSoundChunks(std::string_view png) {
    constexpr std::size_t Framing = 12; // length, type and checksum
    png.remove_prefix(PngSignature.size());
    // One chunk per round. Running out of data before the IEND chunk means the file was cut short.
    while (png.size() >= Framing) {
        const std::size_t length = bigEndian(png.substr(0, 4));
        // The loop condition keeps this subtraction from wrapping, whereas adding to a claimed
        // length could wrap where sizes have 32 bits.
        if (length > png.size() - Framing) {
            return false;
        }
        // The checksum covers type and data but not the length: for 13 bytes of data, 17 bytes
        // from offset 4 are checked against the value at offset 8 + 13 = 21.
        const std::string_view checked = png.substr(4, 4 + length);
        const auto* bytes = reinterpret_cast<const Bytef*>(checked.data());
        if (crc32_z(0, bytes, checked.size()) != bigEndian(png.substr(8 + length, 4))) {
            return false;
        }
        if (checked.starts_with("IEND")) {
            return true;
        }
        png.remove_prefix(Framing + length);
    }
    return false;
}

std::optional<Bitmap> measurePng(std::string_view png) {
    // Signature 8, chunk length 4, chunk type 4, width 4 and height 4.
    constexpr std::size_t HeaderEnd = 24;
    if (png.size() < HeaderEnd || png.substr(12, 4) != "IHDR" || !hasSoundChunks(png)) {
        return std::nullopt;
    }
    return withSize(bigEndian(png.substr(16, 4)), bigEndian(png.substr(20, 4)));
}

std::optional<Bitmap> measureJpeg(std::string_view jpeg) {
    constexpr std::size_t FrameHeaderSize = 9;
    constexpr std::uint32_t BaselineFrame = 0xffc0;
    constexpr std::uint32_t ProgressiveFrame = 0xffc2;
    constexpr auto EndOfImage = "\xff\xd9"sv;

    jpeg.remove_prefix(JpegSignature.size());
    while (jpeg.size() >= FrameHeaderSize && jpeg.front() == '\xff') {
        const std::uint32_t marker = bigEndian(jpeg.substr(0, 2));
        if (marker >= BaselineFrame && marker <= ProgressiveFrame) {
            // Marker, length and precision take 5 bytes, then comes the height and after it the
            // width.
            auto bitmap = withSize(bigEndian(jpeg.substr(7, 2)), bigEndian(jpeg.substr(5, 2)));
            // The decoder would fill the rest of a truncated picture with grey.
            if (!bitmap || jpeg.rfind(EndOfImage) == std::string_view::npos) {
                return std::nullopt;
            }
            // JPEG has no alpha channel.
            bitmap->opaque = true;
            return bitmap;
        }
        // The length field counts itself but not the marker: a value of 16 skips 18 bytes. The
        // step is at least 2, so the loop ends, and the cap keeps it within the data.
        const std::size_t segmentSize = 2 + bigEndian(jpeg.substr(2, 2));
        jpeg.remove_prefix(std::min(segmentSize, jpeg.size()));
    }
    return std::nullopt;
}

/// Fills in the pixels of a PNG or JPEG whose size has been checked.
bool decodePixels(std::string_view data, Bitmap& bitmap) {
    // The decoders' own set-up on first use is not safe between threads.
    static std::once_flag decodersLoaded;
    std::call_once(decodersLoaded, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);

    // The stream only borrows the data. SDL_TRUE makes the load call close it, on failure too.
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Surface surface(IMG_Load_RW(source, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // The copy below takes its length from the bitmap, so the decoded surface must have exactly
    // the measured size. Copying in one run also relies on four-byte pixels leaving no gap between
    // rows.
    if (!surface || surface->w != bitmap.width || surface->h != bitmap.height) {
        return false;
    }
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    bitmap.bytes.assign(pixels, pixels + bitmap.byteCount());
    return true;
}

/// Reads a zlib stream piece by piece, so that no length it claims has to be trusted.
class Inflater {
public:
    explicit Inflater(std::string_view packed) {
        // The packed bytes are not copied, so they must outlive this object.
        stream_.next_in = reinterpret_cast<const Bytef*>(packed.data());
        stream_.avail_in = static_cast<uInt>(packed.size());
        status_ = inflateInit(&stream_);
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool read(void* target, std::size_t size) {
        stream_.next_out = static_cast<Bytef*>(target);
        stream_.avail_out = static_cast<uInt>(size);
        while (status_ == Z_OK && stream_.avail_out > 0) {
            status_ = inflate(&stream_, Z_NO_FLUSH);
        }
        // Judged by the bytes delivered and not by the status, since the last of them may arrive
        // together with Z_STREAM_END. A read of size 0 succeeds at once.
        return stream_.avail_out == 0;
    }

    /// True when nothing is left and the checksum was right.
    bool finish() {
        char surplus = 0;
        // Asks for one byte too many, which must fail. The attempt also drives zlib through the
        // trailer, where it compares the checksum before reporting the end.
        return !read(&surplus, 1) && status_ == Z_STREAM_END;
    }

private:
    z_stream stream_{};
    int status_;
};

/// Reads a version 3 texture header with its metadata, leaving the stream at the pixels.
std::optional<Bitmap> readTextureHeader(Inflater& stream) {
    constexpr std::size_t HeaderSize = 52;
    constexpr std::uint32_t PremultipliedFlag = 2;
    constexpr std::uint32_t MaxMetadataSize = 1 << 16;

    std::array<char, HeaderSize> bytes{};
    const std::string_view header(bytes.data(), bytes.size());
    if (!stream.read(bytes.data(), bytes.size()) || !header.starts_with("PVR\3") ||
        header.substr(8, 8) != "rgba\10\10\10\10") {
        return std::nullopt;
    }
    // The height is stored before the width.
    auto bitmap = withSize(littleEndian(header.substr(28, 4)), littleEndian(header.substr(24, 4)));
    const std::uint32_t metadataSize = littleEndian(header.substr(48, 4));
    // The metadata is read merely to move the stream past it. Its claimed size is capped at 65536
    // before memory is set aside.
    if (!bitmap || metadataSize > MaxMetadataSize ||
        !stream.read(std::string(metadataSize, '\0').data(), metadataSize)) {
        return std::nullopt;
    }
    bitmap->premultiplied = (littleEndian(header.substr(4, 4)) & PremultipliedFlag) != 0;
    return bitmap;
}

std::optional<Bitmap> readArchive(std::string_view archive, bool withPixels) {
    constexpr std::size_t HeaderSize = 16;
    constexpr std::size_t BestCompressionRatio = 1032;

    // The cap avoids the exception that substr throws for a start beyond the end; a short archive
    // then fails at its header.
    Inflater stream(archive.substr(std::min(HeaderSize, archive.size())));
    auto bitmap = readTextureHeader(stream);
    // Deflate cannot pack tighter than about 1032 to 1, so 1000 bytes never hold more than
    // 1032000. A false size is turned down here, before the pixels are allocated.
    if (!bitmap || bitmap->byteCount() > archive.size() * BestCompressionRatio) {
        return std::nullopt;
    }
    if (withPixels) {
        bitmap->bytes.resize(bitmap->byteCount());
        // The stream has to end right after the pixels, so surplus data is refused like missing
        // data.
        if (!stream.read(bitmap->bytes.data(), bitmap->bytes.size()) || !stream.finish()) {
            return std::nullopt;
        }
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap> measure(std::string_view data) {
    if (data.starts_with(PngSignature)) {
        return measurePng(data);
    }
    if (data.starts_with(JpegSignature)) {
        return measureJpeg(data);
    }
    if (data.starts_with(ArchiveSignature)) {
        return readArchive(data, false);
    }
    return std::nullopt;
}

std::optional<Bitmap> decode(std::string_view data) {
    if (data.starts_with(ArchiveSignature)) {
        return readArchive(data, true);
    }
    auto bitmap = measure(data);
    if (!bitmap || !decodePixels(data, *bitmap)) {
        return std::nullopt;
    }
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // A bitmap that was only measured has a size but no pixels to write.
    if (bitmap.bytes.empty()) {
        return false;
    }
    // The surface only borrows the pixels, and saving does not write to them.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.bytes.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              pixels, bitmap.width, bitmap.height, Bitmap::BytesPerPixel * 8,
                              static_cast<int>(bitmap.rowBytes()), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine::codec
