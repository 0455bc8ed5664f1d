#pragma once

#include "engine/render/Bitmap.h"

#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// A scalable typeface. Its measures are in font sizes, so they hold at every size. Engine thread
/// only.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    /// How a glyph is to be drawn, in pixels.
    struct Pen {
        float fontSize = 0;
        /// How much the shape is thickened on every side.
        float spread = 0;
        int blurRadius = 0;

        auto operator<=>(const Pen&) const = default;
    };

    /// A white glyph, and where its top left corner lies from the start of its baseline, y up.
    struct Picture {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    /// The font of that file, which stays loaded. Null, with a log line, when the file is missing
    /// or damaged.
    static Font* named(std::string_view fileName);
    ~Font();

    /// The font to borrow from for alphabets that this one lacks; null for none.
    void setFallback(Font* fallback);

    /// A letter that the font lacks is shown without its accents, or borrowed, or else is a
    /// question mark. There is no glyph for control codes and for marks that take no room.
    std::optional<Glyph> glyphFor(char32_t code);
    /// The UTF-8 text without the letters that would turn into question marks.
    std::string writablePartOf(std::string_view text) const;
    /// What to add to the left glyph's advance.
    float kerning(Glyph left, Glyph right) const;
    float capitalHeight() const { return capitalHeight_; }

    /// The bitmap is empty for a glyph without ink.
    Picture paint(unsigned glyphIndex, const Pen& pen);

private:
    explicit Font(std::string bytes) : bytes_(std::move(bytes)) {}

    bool open();
    /// 0 when there is none. Borrowed glyphs are numbered on from the font's own.
    unsigned indexOf(char32_t code) const;
    unsigned glyphCount() const;
    /// Loads the glyph's measures into its face.
    float advanceOf(unsigned glyphIndex);
    float toFontSizes(long fontUnits) const;

    /// The face reads from these for as long as it lives.
    std::string bytes_;
    FT_FaceRec_* face_ = nullptr;
    Font* fallback_ = nullptr;
    float capitalHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
