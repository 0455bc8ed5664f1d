/*
 * Checks text from decoding through layout to pixels. The Typesetting tests compare glyph indices
 * and sizes without drawing, mostly by setting the expected text on its own and matching the two
 * results, so they hold no measurements of the font. The DrawnLabel tests render one letter, whose
 * upright stem crosses the middle row of the picture, and look at its edges, its effects and its
 * place in the glyph atlas.
 */
#include "engine/text/Label.h"

#include "engine/files/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using support::capturedLog;

constexpr const char* FontName = "Marker Felt.ttf";

class Typesetting : public support::EngineTest {
protected:
    static TypesetText set(std::string_view text, const TextFormat& format = {}) {
        return typeset(text, *Font::named(FontName), format);
    }

    // Measured at the default format, so it matches labels only at the default size of 16.
    static float widthOf(std::string_view text) { return set(text).size.width; }

    /// The glyphs, line by line.
    static std::vector<std::vector<unsigned>> linesOf(const TypesetText& text) {
        std::vector<std::vector<unsigned>> lines;
        std::optional<float> baseline;
        for (const PlacedGlyph& glyph : text.glyphs) {
            // Stores this glyph's baseline and compares the one before it. The empty optional
            // differs from any value, so the first glyph opens a line too. A line without glyphs
            // leaves no entry.
            if (std::exchange(baseline, glyph.position.y) != glyph.position.y) {
                lines.emplace_back();
            }
            lines.back().push_back(glyph.index);
        }
        return lines;
    }
};

TEST(Utf8, ReplacesEachMalformedSequenceAndGoesOn) {
    EXPECT_EQ(decodeUtf8("aé∞😀"), U"aé∞😀");
    // A stray continuation byte, a cut-off sequence, an impossible byte and a lead byte at the end
    // give one replacement each, even where two bytes are dropped. The z must not become a hex
    // digit, or it would join the escape before it.
    EXPECT_EQ(decodeUtf8("\x80z\xE2\x88z\xFFz\xC3"), U"\uFFFDz\uFFFDz\uFFFDz\uFFFD");
}

// Boxes are measured from the text that should just fit, and a height of 0 means no limit. Spaces
// at a break or at the end vanish. A box too narrow for one letter still gets one a line, and one
// too low for a line still shows the first, with an ellipsis. Accented letters the font lacks fall
// back to simpler ones, and an unknown character becomes a question mark.
TEST_F(Typesetting, WrapsAtSpacesSplitsLongWordsAndCutsShortWhatHasNoRoom) {
    const struct {
        const char* text;
        Size box;
        const char* shown;
    } cases[] = {
        {"one two three", {widthOf("one two"), 0}, "one two\nthree"},
        {"one    two   ", {widthOf("one tw"), 0}, "one\ntwo"},
        {"oooooooo", {widthOf("ooo"), 0}, "ooo\nooo\noo"},
        {"ab", {1, 0}, "a\nb"},
        {"one two three", {widthOf("one two t…"), 5}, "one two t…"},
        {"a\nb\nc", {100, 40}, "a\nb…"},
        {"Nguyễn Đức", {}, "Nguyen Đuc"},
        {"a\u200d日\t", {}, "a?"},
    };
    for (const auto& [text, box, shown] : cases) {
        EXPECT_EQ(linesOf(set(text, {.dimensions = box})), linesOf(set(shown))) << text;
    }
}

TEST_F(Typesetting, ShrinksOnlyAsFarAsNeededAndNeverToDust) {
    const TextFormat format{.dimensions = {widthOf("Unlock") * 0.85F, 20}, .shrinksToFit = true};

    EXPECT_EQ(set("Go", format).fontSize, 16);
    // The box is 0.85 of the full width, so the size ends a little below 16 * 0.85 = 13.6. The
    // glyphs must match the unshrunk text, which shows that it was not wrapped instead.
    EXPECT_NEAR(set("Unlock", format).fontSize, 16 * 0.83F, 0.4F);
    EXPECT_EQ(linesOf(set("Unlock", format)), linesOf(set("Unlock")));
    // Far too long to fit, so the size stops at the floor of 0.6, which is 9.6.
    EXPECT_NEAR(set("Unlock every single level", format).fontSize, 16 * 0.6F, 0.01F);
}

TEST_F(Typesetting, KernsAndAligns) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.1F);

    const auto start = [](HorizontalAlignment horizontal, VerticalAlignment vertical) {
        return set("H", {.dimensions = {100, 60}, .horizontal = horizontal, .vertical = vertical})
            .glyphs.at(0)
            .position;
    };
    const Vec2 unboxed = set("H").glyphs.at(0).position;
    const Size size = set("H").size;
    // With y pointing up, text at the top moves up by the height left over, and text at the right
    // by the width left over.
    EXPECT_TRUE(support::isNear(start(HorizontalAlignment::Left, VerticalAlignment::Top),
                                unboxed + Vec2{0, 60 - size.height}));
    EXPECT_TRUE(support::isNear(start(HorizontalAlignment::Right, VerticalAlignment::Bottom),
                                unboxed + Vec2{100 - size.width, 0}));
}

TEST_F(Typesetting, ALabelsSizeFollowsItsTextAtOnce) {
    Label* label = Label::create("one two three", FontName, 16);
    const Size line = label->contentSize();

    // One point too narrow for the whole text, so "three" moves to a second line. The size is read
    // without a frame in between.
    label->setWrapWidth(line.width - 1);
    EXPECT_EQ(label->contentSize(), (Size{widthOf("one two"), 2 * line.height}));
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size{});
}

TEST_F(Typesetting, ABadFontGivesOneLineAndNoLabel) {
    // The first 300 bytes make a file that exists but cannot be used as a font, unlike the missing
    // one.
    support::writeFile("cut.ttf", FileSystem::instance().read(FontName)->substr(0, 300));
    for (const char* name : {"missing.ttf", "cut.ttf"}) {
        EXPECT_FALSE(Label::create("text", name, 16));
        EXPECT_EQ(capturedLog().take(name), 1);
    }
}

TEST_F(Typesetting, LabelsOfAnySizeAndEffectShareOneDrawCall) {
    // Twenty sizes, each with an outline and a shadow, and still one call.
    for (float size = 10; size < 30; ++size) {
        Label* label = Label::create("Level 12", FontName, size);
        label->setOutline({.width = 1});
        label->setShadow({Color4::of(Black), {1, -1}, 2});
        label->setPosition({200, size * 10});
        scene().addChild(label);
    }
    EXPECT_EQ(drawFrame().drawCalls, 1);
}

/// Three pixels a point, which is not the density of the pictures.
class DrawnLabel : public support::GraphicsTest {
protected:
    DrawnLabel() : GraphicsTest({1440, 960}) {}

    Label* addStem(float fontSize) {
        Label* label = Label::create("I", FontName, fontSize);
        // At three pixels a point, 100.13 is 300.39 pixels, so the stem does not happen to line up
        // with the pixel grid.
        label->setPosition({100.13F, 160});
        scene().addChild(label);
        return label;
    }

    /// The pixels of the middle row that are neither black nor white.
    int softPixels() {
        const Bitmap picture = capture();
        int count = 0;
        for (int x = 0; x < picture.width; ++x) {
            const int red = support::pixelAt(picture, x, picture.height / 2).r;
            count += red > 2 && red < 253;
        }
        return count;
    }
};

TEST_F(DrawnLabel, HasSharpEdgesAlsoWhenEnlarged) {
    Label* label = addStem(14);
    for (const float scale : {1.0F, 4.0F}) {
        label->setScale(scale);
        EXPECT_EQ(colorAt(label->position()), White);
        // One blended pixel for either side of the stem. More would mean blurred edges, above all
        // at four times the size.
        EXPECT_LE(softPixels(), 2) << scale;
    }
}

TEST_F(DrawnLabel, ColourIsForTheLettersAndOpacityForEverything) {
    Label* label = addStem(40);
    label->setOutline({{0, 255, 0}, 6});
    label->setShadow({{0, 0, 255}, {30, 0}});
    label->setColor({255, 0, 0});
    const Vec2 stem = label->position();

    EXPECT_EQ(colorAt(stem), (Color3{255, 0, 0}));
    EXPECT_EQ(colorAt(stem + Vec2{6, 0}), (Color3{0, 255, 0}));
    // The shadow is moved by 30, so 36 is 6 points from the shadow's own stem: the outline casts a
    // shadow as well.
    EXPECT_EQ(colorAt(stem + Vec2{36, 0}), (Color3{0, 0, 255}));
    label->setOpacity(128);
    EXPECT_TRUE(support::isNear(colorAt(stem + Vec2{6, 0}), {0, 128, 0}));
}

TEST_F(DrawnLabel, OutlivesTheAtlasPageThatOthersFillUp) {
    Label* label = addStem(30);
    const Bitmap before = capture();

    // The alphabet leaves out I, so the flood never asks for the letter under test and cannot keep
    // it fresh in the atlas.
    Label* flood = Label::create("ABCDEFGHJKLMNOPQRSTUVWXYZ", FontName, 1);
    scene().addChild(flood);
    for (float size = 55; size < 64; ++size) {
        flood->setFontSize(size);
        drawFrame();
    }
    flood->removeFromParent();
    EXPECT_TRUE(capture().bytes == before.bytes);

    label->removeFromParent();
    // A new label has to find or make its glyph again and must give the same picture, byte for
    // byte.
    addStem(30);
    EXPECT_TRUE(capture().bytes == before.bytes);
}

} // namespace
