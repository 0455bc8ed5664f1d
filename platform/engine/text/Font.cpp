/*
 * Loads typefaces through FreeType, measures their glyphs and paints them as white bitmaps.
 * `named` keeps one `Font` per file name; `glyphFor` turns a code into an index and an advance,
 * and `paint` turns that index into a picture. An index at or above `glyphCount` belongs to the
 * fallback, and the methods that take one pass it on with the own count subtracted. Measuring and
 * painting load into the face's single glyph slot, so what is read from it must be read before the
 * next load.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/text/Utf8.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace engine {
namespace {

/// In font sizes. With a narrower space the outlines of two words run together.
constexpr float NarrowestSpace = 0.28F;

// Both ends belong to the range, so a single code is written with equal ends.
struct CodeRange {
    char32_t first;
    char32_t last;

    bool holds(char32_t code) const { return code >= first && code <= last; }
};

/// Control codes, combining accents, joiners and direction marks, and variation selectors.
constexpr CodeRange Invisible[] = {{0x00, 0x1F},     {0x7F, 0x9F},     {0x300, 0x36F},
                                   {0x200B, 0x200F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};

/// Scripts that run from right to left, which would be set backwards.
constexpr CodeRange RightToLeft[] = {{0x590, 0x8FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFC}};

bool isAmong(std::span<const CodeRange> ranges, char32_t code) {
    return std::ranges::any_of(ranges, [code](CodeRange range) { return range.holds(code); });
}

/// Runs of accented letters in which capital and small alternate, with the capital without accents.
constexpr std::pair<CodeRange, char32_t> Accented[] = {
    {{0x1A0, 0x1A1}, 'O'},   {{0x1AF, 0x1B0}, 'U'},   {{0x1EA0, 0x1EB7}, 'A'},
    {{0x1EB8, 0x1EC7}, 'E'}, {{0x1EC8, 0x1ECB}, 'I'}, {{0x1ECC, 0x1EE3}, 'O'},
    {{0x1EE4, 0x1EF1}, 'U'}, {{0x1EF2, 0x1EF9}, 'Y'}};

// The distance from the start of the run tells the case: 0x1EA1 is 1 past 0x1EA0, which is odd, so
// it becomes a small 'a'. A code outside the runs comes back unchanged.
char32_t withoutAccents(char32_t code) {
    for (const auto& [range, capital] : Accented) {
        if (range.holds(code)) {
            return (code - range.first) % 2 == 0 ? capital : capital - 'A' + 'a';
        }
    }
    return code;
}

// Started at first use and shared by the faces and strokers made here.
FT_Library freeType() {
    static const FT_Library library = [] {
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        return started;
    }();
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border grown by `spread`, which frees the former one; hence the
// reference. If no stroker can be made, the glyph keeps its shape.
void thicken(FT_Glyph& glyph, float spread) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(freeType(), &stroker) == 0) {
        FT_Stroker_Set(stroker, toFixed(spread), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
}

/// How much of each pixel a shape covers.
struct Coverage {
    int width;
    int height;
    std::vector<std::uint8_t> values;

    Coverage(int columns, int rows) : width(columns), height(rows), values(columns * rows) {}

    /// Smears the rows and makes them the columns, so that two calls blur both ways.
    Coverage smearedAndTransposed(int radius) const {
        Coverage result(height, width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int sum = 0;
                for (int near = std::max(x - radius, 0); near <= std::min(x + radius, width - 1);
                     ++near) {
                    // Weights fall off linearly from the centre: radius 1 gives 1, 2, 1. Their sum
                    // is (radius + 1) squared, here 4, so an evenly covered area keeps its value.
                    // Neighbours beyond the edge count as clear.
                    sum += values[y * width + near] * (radius + 1 - std::abs(near - x));
                }
                result.values[x * height + y] = sum / ((radius + 1) * (radius + 1));
            }
        }
        return result;
    }
};

Font::Picture toPicture(const FT_BitmapGlyphRec& glyph, int blurRadius) {
    const int columns = static_cast<int>(glyph.bitmap.width);
    const int rows = static_cast<int>(glyph.bitmap.rows);
    // The clear rim lets the edges fade when the glyph is drawn between pixels.
    const int margin = blurRadius + 1;
    // A glyph without ink, such as a space, has no columns and ends here, as does one too large
    // for a bitmap.
    if (columns == 0 || !Bitmap::isValidSize(columns + 2 * margin, rows + 2 * margin)) {
        return {};
    }

    Coverage coverage(columns + 2 * margin, rows + 2 * margin);
    for (int y = 0; y < rows; ++y) {
        // Source rows may be padded, so they are stepped by `pitch` and not by `columns`.
        std::copy_n(glyph.bitmap.buffer + y * glyph.bitmap.pitch, columns,
                    &coverage.values[(y + margin) * coverage.width + margin]);
    }
    if (blurRadius > 0) {
        // The second call also undoes the transposition of the first, so width and height are as
        // before.
        coverage = coverage.smearedAndTransposed(blurRadius).smearedAndTransposed(blurRadius);
    }

    Bitmap bitmap = Bitmap::blank(coverage.width, coverage.height);
    for (std::size_t byte = 0; byte < bitmap.bytes.size(); ++byte) {
        // Each byte of a pixel gets the same value, which in premultiplied form is white with the
        // coverage as alpha.
        bitmap.bytes[byte] = coverage.values[byte / Bitmap::BytesPerPixel];
    }
    bitmap.premultiplied = true;
    // The rim moves the corner out: with a blur radius of 3 the margin is 4, so a left of 2
    // becomes -2, and the top rises by 4.
    return {std::move(bitmap), glyph.left - margin, glyph.top + margin};
}

} // namespace

// Only fonts that opened are remembered, so a name that failed is read again at the next call. The
// pointers stay valid because entries are never removed.
Font* Font::named(std::string_view fileName) {
    // Never destroyed: a label may outlive every other static.
    static auto& fonts = *new std::map<std::string, std::unique_ptr<Font>, std::less<>>;
    if (const auto found = fonts.find(fileName); found != fonts.end()) {
        return found->second.get();
    }

    auto bytes = FileSystem::instance().read(fileName);
    if (!bytes) {
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(std::move(*bytes)));
    if (!font->open()) {
        log::error("font", std::string(fileName) + " is not a scalable font");
        return nullptr;
    }
    return fonts.emplace(fileName, std::move(font)).first->second.get();
}

// The body runs before `bytes_` is destroyed, so the face is closed while its data still exists.
Font::~Font() {
    FT_Done_Face(face_);
}

bool Font::open() {
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    if (FT_New_Memory_Face(freeType(), data, static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0 ||
        !FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
        return false;
    }
    // Called for its side effect of loading the 'H' into the slot, whose height above the baseline
    // is read next. No fallback is set yet, so the index is the font's own.
    advanceOf(indexOf('H'));
    capitalHeight_ = toFontSizes(face_->glyph->metrics.horiBearingY);
    return true;
}

float Font::toFontSizes(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

void Font::setFallback(Font* fallback) {
    fallback_ = fallback;
    // Remembered glyphs may hold indices into the former fallback, or question marks that the new
    // one can replace.
    glyphs_.clear();
}

unsigned Font::glyphCount() const {
    return static_cast<unsigned>(face_->num_glyphs);
}

// Tries the letter itself, then its form without accents, then the fallback, which does the same
// and may borrow in turn. With 500 own glyphs, the fallback's glyph 40 is returned as 540. Its 0
// must stay 0, or a missing letter would look like a borrowed one.
unsigned Font::indexOf(char32_t code) const {
    for (const char32_t form : {code, withoutAccents(code)}) {
        if (const unsigned own = FT_Get_Char_Index(face_, form)) {
            return own;
        }
    }
    const unsigned borrowed =
        fallback_ && !isAmong(RightToLeft, code) ? fallback_->indexOf(code) : 0;
    return borrowed != 0 ? glyphCount() + borrowed : 0;
}

float Font::advanceOf(unsigned glyphIndex) {
    if (glyphIndex >= glyphCount()) {
        return fallback_->advanceOf(glyphIndex - glyphCount());
    }
    // Without scaling the measures are in font units, which `toFontSizes` and `open` rely on.
    const bool loaded = FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_SCALE) == 0;
    return loaded ? toFontSizes(face_->glyph->metrics.horiAdvance) : 0;
}

std::optional<Font::Glyph> Font::glyphFor(char32_t code) {
    if (isAmong(Invisible, code)) {
        return std::nullopt;
    }
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) {
        const unsigned found = indexOf(code);
        const unsigned index = found != 0 ? found : indexOf('?');
        // Codes other than the space are held to at least 0, so an advance is never negative.
        entry->second = {index, std::max(advanceOf(index), code == ' ' ? NarrowestSpace : 0)};
    }
    return entry->second;
}

std::string Font::writablePartOf(std::string_view text) const {
    std::string part;
    // Goes by whole UTF-8 sequences, so a letter is kept or dropped with all its bytes.
    while (!text.empty()) {
        const std::string_view letter = firstSequenceOf(text);
        if (const char32_t code = decodeUtf8(letter).front();
            !isAmong(Invisible, code) && indexOf(code) != 0) {
            part += letter;
        }
        text.remove_prefix(letter.size());
    }
    return part;
}

float Font::kerning(Glyph left, Glyph right) const {
    // The face knows only its own glyphs, so a pair with a borrowed one gets no kerning, even if
    // both come from the fallback.
    if (std::max(left.index, right.index) >= glyphCount()) {
        return 0;
    }
    FT_Vector kerning{};
    FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return toFontSizes(kerning.x);
}

// Works on a copy of the loaded glyph: outline, thickened if asked, then bitmap. A failure at any
// step gives an empty picture.
Font::Picture Font::paint(unsigned glyphIndex, const Pen& pen) {
    if (glyphIndex >= glyphCount()) {
        return fallback_->paint(glyphIndex - glyphCount(), pen);
    }
    // At 72 dots per inch a typographic point is one pixel, so `fontSize` can be passed as it is.
    constexpr unsigned PixelPerPointResolution = 72;
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because `thicken` needs an outline. `FT_Get_Glyph` comes last,
    // so when this fails there is no copy to free.
    if (FT_Set_Char_Size(face_, 0, toFixed(pen.fontSize), 0, PixelPerPointResolution) != 0 ||
        FT_Load_Glyph(face_, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    if (pen.spread > 0) {
        thicken(glyph, pen.spread);
    }
    Picture picture;
    // Success puts a bitmap glyph in place of the outline, which makes the cast valid; on failure
    // the outline remains. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        picture = toPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph), pen.blurRadius);
    }
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace engine
