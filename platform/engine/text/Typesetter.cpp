/*
 * Turns a UTF-8 string into glyph positions: it is decoded to code points, broken into lines at
 * one font size, and the lines are then placed in a box. The breaking is done while a `Lines` is
 * constructed, so trying another size means building another `Lines`. Measuring and placing both
 * walk with a `Caret`, which keeps the widths that decide a wrap in step with the positions that
 * come out. Inside, y grows upwards and lines run downwards from the top of the box.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// In font sizes.
constexpr float LineHeight = 1.2F;
constexpr float SmallestShrink = 0.6F;
constexpr int ShrinkSteps = 10;
constexpr char32_t Ellipsis = U'…';
constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// Keeps a text that was measured to fit exactly from being wrapped by rounding.
constexpr float Tolerance = 0.001F;

using Text = std::u32string_view;

// For a text of spaces alone the search yields npos, which wraps to 0 when 1 is added, so the
// result is empty.
Text withoutTrailingSpaces(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// The share of the free room that goes before the text.
float shareBefore(HorizontalAlignment alignment) {
    // The enumerators count 0, 1, 2, so this gives 0, 0.5 or 1. Their order in the enum therefore
    // matters.
    return static_cast<float>(alignment) / static_cast<float>(HorizontalAlignment::Right);
}

float shareBefore(VerticalAlignment alignment) {
    return static_cast<float>(alignment) / static_cast<float>(VerticalAlignment::Bottom);
}

/// Walks along one line.
class Caret {
public:
    Caret(Font& font, float fontSize) : font_(font), fontSize_(fontSize) {}

    /// Moves past the letter and returns its place, if it has a glyph.
    std::optional<PlacedGlyph> write(char32_t code) {
        const auto glyph = font_.glyphFor(code);
        if (!glyph) {
            return std::nullopt;
        }
        // Advance and kerning are shares of the font size. A letter without a glyph changes
        // nothing here, so its neighbours are kerned as if they touched.
        const float start = x_ + (previous_ ? font_.kerning(*previous_, *glyph) * fontSize_ : 0);
        x_ = start + glyph->advance * fontSize_;
        previous_ = glyph;
        return PlacedGlyph{glyph->index, {start, 0}};
    }

    float x() const { return x_; }

private:
    Font& font_;
    float fontSize_;
    float x_ = 0;
    std::optional<Font::Glyph> previous_;
};

/// A text broken into lines at one font size.
class Lines {
public:
    Lines(Text text, Font& font, const TextFormat& format, float fontSize)
        : font_(&font), format_(&format), fontSize_(fontSize) {
        breakUp(text);
    }

    /// No word is split and nothing is cut off.
    bool isIntact() const { return intact_; }

    TypesetText place() const {
        const Size box = this->box();
        // Centred in a box 100 high, a text 40 high has its top at 100 - 60 / 2 = 70.
        const float top =
            box.height - (box.height - heightOf(lines_.size())) * shareBefore(format_->vertical);
        // Capitals sit in the middle of their line, which is where the eye expects a caption.
        float baseline = top - (LineHeight + font_->capitalHeight()) * fontSize_ / 2;

        TypesetText result{{}, fontSize_, box};
        for (const auto& line : lines_) {
            const float left = (box.width - widthOf(line)) * shareBefore(format_->horizontal);
            Caret caret(*font_, fontSize_);
            for (const char32_t code : line) {
                if (const auto glyph = caret.write(code)) {
                    result.glyphs.push_back({glyph->index, glyph->position + Vec2{left, baseline}});
                }
            }
            baseline -= lineDistance();
        }
        return result;
    }

private:
    void breakUp(Text rest) {
        // Each round takes at least one code point off `rest`, if only the newline of an empty
        // paragraph, so the loop ends. A newline at the very end adds no empty line.
        while (!rest.empty()) {
            const Text paragraph = rest.substr(0, rest.find(U'\n'));
            const Text line = firstLineOf(paragraph);
            const bool wraps = line.size() < paragraph.size();
            // After a wrap the spaces at the break are dropped; a letter is sure to follow them,
            // because `firstLineOf` never leaves spaces alone. Otherwise the newline goes too, and
            // the minimum covers a last paragraph that has none.
            rest.remove_prefix(wraps ? paragraph.find_first_not_of(U' ', line.size())
                                     : std::min(line.size() + 1, rest.size()));
            // What is left needs at least one line after this one, hence 2. If that has no room,
            // this line becomes the last, and it is refilled from the whole paragraph up to the
            // ellipsis.
            if (!rest.empty() && !hasRoomFor(lines_.size() + 2)) {
                addCutShort(paragraph);
                return;
            }
            lines_.emplace_back(withoutTrailingSpaces(line));
        }
    }

    /// Ends at a space if it can. What it leaves of the paragraph is never spaces alone.
    Text firstLineOf(Text paragraph) {
        // At least one letter is taken even if it is wider than the box; with none, `breakUp`
        // would never get on.
        const std::size_t fitting = std::max<std::size_t>(countFitting(paragraph, maxWidth()), 1);
        if (fitting >= withoutTrailingSpaces(paragraph).size()) {
            return paragraph;
        }
        // The search starts at the first letter that no longer fits, since a space there may hang
        // over the edge: if 5 letters of "Hello world" fit, the line is "Hello". A space at 0 is
        // passed over, as it would give an empty line.
        const std::size_t space = paragraph.rfind(U' ', fitting);
        if (space != Text::npos && space > 0) {
            return paragraph.substr(0, space);
        }
        intact_ = false;
        return paragraph.substr(0, fitting);
    }

    // Room for the ellipsis is set aside first. In a box narrower than that nothing else fits, and
    // the ellipsis stands alone.
    void addCutShort(Text paragraph) {
        const std::size_t fitting = countFitting(paragraph, maxWidth() - widthOf({&Ellipsis, 1}));
        lines_.emplace_back(withoutTrailingSpaces(paragraph.substr(0, fitting))) += Ellipsis;
        intact_ = false;
    }

    std::size_t countFitting(Text text, float width) const {
        Caret caret(*font_, fontSize_);
        const auto firstOver = std::ranges::find_if(text, [&](char32_t code) {
            caret.write(code);
            return caret.x() > width + Tolerance;
        });
        // The index of the first letter that ends too far right is also the number of letters
        // before it.
        return firstOver - text.begin();
    }

    float widthOf(Text line) const {
        Caret caret(*font_, fontSize_);
        for (const char32_t code : line) {
            caret.write(code);
        }
        return caret.x();
    }

    float maxWidth() const {
        if (format_->dimensions.width > 0) {
            return format_->dimensions.width;
        }
        return format_->wrapWidth > 0 ? format_->wrapWidth : Unbounded;
    }

    float lineDistance() const { return LineHeight * fontSize_ * format_->lineSpacing; }

    // The spacing counts only between lines: at size 10 and spacing 1.5, three lines take 12 + 2 *
    // 18 = 48 points.
    float heightOf(std::size_t lineCount) const {
        return lineCount == 0
                   ? 0
                   : LineHeight * fontSize_ + lineDistance() * static_cast<float>(lineCount - 1);
    }

    bool hasRoomFor(std::size_t lineCount) const {
        const float height = format_->dimensions.height;
        return height <= 0 || heightOf(lineCount) <= height + Tolerance;
    }

    Size box() const {
        Size box = format_->dimensions;
        if (box.width <= 0) {
            box.width = 0;
            for (const auto& line : lines_) {
                box.width = std::max(box.width, widthOf(line));
            }
        }
        if (box.height <= 0) {
            box.height = heightOf(lines_.size());
        }
        return box;
    }

    // Pointers, not references, so that `typeset` can assign one `Lines` over another.
    Font* font_;
    const TextFormat* format_;
    float fontSize_;
    std::vector<std::u32string> lines_;
    bool intact_ = true;
};

} // namespace

TypesetText typeset(std::string_view text, Font& font, const TextFormat& format) {
    const std::u32string codes = decodeUtf8(text);
    Lines lines(codes, font, format, format.fontSize);
    // The full size has been tried already, so steps start at 1 and go down evenly to 0.6 of it:
    // 16 points become 15.36, then 14.72, and at last 9.6. If even that is not intact, it is
    // placed as it is.
    for (int step = 1; format.shrinksToFit && !lines.isIntact() && step <= ShrinkSteps; ++step) {
        const float shrink = mix(1.0F, SmallestShrink, static_cast<float>(step) / ShrinkSteps);
        lines = Lines(codes, font, format, format.fontSize * shrink);
    }
    return lines.place();
}

} // namespace engine
