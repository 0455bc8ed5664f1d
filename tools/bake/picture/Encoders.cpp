/*
 * Encodes a bitmap as PNG, JPEG or a zlib-packed PVR texture, and returns the file's bytes in a
 * string. PNG goes straight from the Cairo surface, while the other two first reorder the pixels
 * into RGBA bytes. The PVR is built whole in memory and then wrapped in a CCZ header, whose
 * numbers run in the opposite byte order.
 */
#include "picture/Encoders.h"

#include "core/Files.h"

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

namespace bake {
namespace {

constexpr int JpegQuality = 92;

void appendLittleEndian(std::string& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
        bytes += {char(word), char(word >> 8), char(word >> 16), char(word >> 24)};
    }
}

void appendBigEndian(std::string& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
        bytes += {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
    }
}

void appendRgba(std::string& bytes, const Bitmap& bitmap) {
    for (const std::uint32_t pixel : bitmap.pixels()) {
        // Shifts make the order independent of the machine: 0x80402010 becomes the bytes 40 20 10
        // 80. The colours stay premultiplied.
        bytes += {char(pixel >> 16), char(pixel >> 8), char(pixel), char(pixel >> 24)};
    }
}

std::string encodePvr(const Bitmap& bitmap) {
    constexpr std::uint32_t Premultiplied = 2;
    constexpr std::uint32_t UnsignedBytes = 0;
    constexpr std::uint32_t LinearColors = 0;
    constexpr std::uint32_t Depth = 1, Surfaces = 1, Faces = 1, MipLevels = 1, MetadataSize = 0;
    const std::uint32_t width = bitmap.width();
    const std::uint32_t height = bitmap.height();

    std::string bytes = "PVR\3";
    appendLittleEndian(bytes, {Premultiplied});
    // The channel names are followed by their bit counts; `\10` is octal for 8.
    bytes += "rgba\10\10\10\10";
    // Height comes before width in this header.
    appendLittleEndian(bytes, {LinearColors, UnsignedBytes, height, width, Depth, Surfaces, Faces,
                               MipLevels, MetadataSize});
    appendRgba(bytes, bitmap);
    return bytes;
}

std::string deflateBytes(const std::string& bytes) {
    // `size` starts as the upper bound for the packed data; `compress` overwrites it with the true
    // length, to which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != Z_OK) {
        fail("cannot compress the texture");
    }
    packed.resize(size);
    return packed;
}

} // namespace

std::string encodePng(const Bitmap& bitmap) {
    std::string bytes;
    // Cairo takes a plain function pointer, so the lambda captures nothing and gets the string
    // through `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(bitmap.surface(), append, &bytes) !=
        CAIRO_STATUS_SUCCESS) {
        fail("cannot encode the picture");
    }
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // Starting from null and 0 makes the library allocate the buffer itself; it is freed below,
    // once its bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);

    encoder.image_width = bitmap.width();
    encoder.image_height = bitmap.height();
    encoder.input_components = 4;
    // The fourth byte is skipped, not blended. Premultiplied colour is 0 where alpha is 0, hence
    // the black.
    encoder.in_color_space = JCS_EXT_RGBX;
    // Needs the input colour space set above, and must come before the quality and sampling
    // settings, which it would reset.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JpegQuality, TRUE);
    // Colour at full resolution: halving it smears the edges of flat drawings.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;

    std::string rgba;
    appendRgba(rgba, bitmap);
    jpeg_start_compress(&encoder, TRUE);
    // Writing a row advances `next_scanline`, which ends the loop.
    while (encoder.next_scanline < encoder.image_height) {
        const std::size_t offset = std::size_t{4} * encoder.next_scanline * encoder.image_width;
        auto* row = reinterpret_cast<JSAMPROW>(rgba.data() + offset);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // Flushes the last data and sets the final `size`, so the buffer is read only afterwards.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string encodePvrCcz(const Bitmap& bitmap) {
    constexpr std::uint32_t ZlibAndVersion2 = 0x0000'0002;
    constexpr std::uint32_t Reserved = 0;
    const std::string pvr = encodePvr(bitmap);
    std::string bytes = "CCZ!";
    // The size is that of the unpacked texture, so that a reader knows how much room to make.
    appendBigEndian(bytes, {ZlibAndVersion2, Reserved, static_cast<std::uint32_t>(pvr.size())});
    return bytes + deflateBytes(pvr);
}

} // namespace bake
