/*
 * Checks which sources a bake takes up, which products it leaves and which faults it reports. Each
 * test bakes the same folders several times and changes a source or a product in between, so an
 * expectation builds on what the earlier bakes left behind. The order of the steps is therefore
 * part of each test.
 */
#include "BakeTest.h"

namespace bake {
namespace {

using namespace testing;

using BakeryTest = BakeTest;

TEST_F(BakeryTest, BakesOnlyWhatUsesAChangedDrawing) {
    const auto writeLibrary = [&](const std::string& leafColor) {
        writeSvg("art/library/plants.svg",
                 R"svg(<circle id="leaf" r="2" fill="url(#sap)"/><circle id="stone" r="2"/>
                       <linearGradient id="sap"><stop stop-color=")svg" +
                     leafColor + R"("/></linearGradient>)");
    };
    writeLibrary("green");
    writeSvg("art/images/tree.png.svg", R"(<use href="#leaf"/>)");
    writeSvg("art/images/cliff.png.svg", R"(<use href="#stone"/>)");
    writeSvg("skeletons/rigs/twig.svg",
             R"(<symbol id="a" viewBox="0 0 4 4"><use href="#leaf"/></symbol>)");
    write("skeletons/rigs/twig.json", R"({"slots": {"a": {}}})");
    write("skeletons/bush.json", R"({"slots": {"twig": {"include": "twig"}}})");
    // The two images and the bush. The library and the rig serve only other sources and are not
    // reported as baked themselves.
    EXPECT_THAT(bakeCleanly(), SizeIs(3));
    EXPECT_THAT(bakeCleanly(), IsEmpty());

    // The new colour reaches the leaf through its gradient, the tree through the leaf, and the
    // bush through the twig rig that it includes. The cliff uses only the stone of the same
    // library file, so use is followed by drawing and not by file.
    writeLibrary("red");
    EXPECT_THAT(bakeCleanly(), ElementsAre("art/images/tree.png.svg", "skeletons/bush.json"));

    // A missing product is baked again although its source is unchanged.
    remove(output_ / "Resources-main/images/hd/cliff.png");
    EXPECT_THAT(bakeCleanly(), ElementsAre("art/images/cliff.png.svg"));
}

TEST_F(BakeryTest, RemovesItsStaleProductsAndNothingElse) {
    const Path images = output_ / "Resources-main/images/hd";
    writeSvg("art/images/map.jpg.svg", "", R"(viewBox="0 0 6 2" data-tiles="3")");
    writeSvg("art/images/old.png.svg", "");
    writeFile(images / "foreign.txt", "");
    bakeCleanly();
    // Three tiles of the map, the old picture and the foreign file.
    EXPECT_THAT(findFiles(images, ""), SizeIs(5));

    // With two tiles, map-2.jpg has no source any more, and neither has old.png. The foreign file
    // stays because no bake made it.
    writeSvg("art/images/map.jpg.svg", "", R"(viewBox="0 0 6 2" data-tiles="2")");
    remove(sources_ / "art/images/old.png.svg");
    bakeCleanly();
    EXPECT_THAT(findFiles(images, ""),
                ElementsAre(images / "foreign.txt", images / "map-0.jpg", images / "map-1.jpg"));
}

TEST_F(BakeryTest, EachFaultNamesItsSourceAndStopsNoOther) {
    // Each text has one fault to find: the polygon of dent.svg bends inwards at 1,1, for instance,
    // and the second bar of the tune has three quarter notes in 4/4 time.
    const struct {
        const char* source;
        const char* text;
        const char* reason;
    } faults[] = {
        {"art/library/torn.svg", "<svg>\n<g></svg>", "line 2"},
        {"art/images/lost.png.svg", R"(<svg viewBox="0 0 1 1"><use href="#nil"/></svg>)", "#nil"},
        {"art/images/twin.png.svg", R"(<svg viewBox="0 0 1 1"><use href="#twin"/></svg>)", "both"},
        {"art/images/vast.png.svg", R"(<svg viewBox="0 0 1e9 1"/>)", "too long"},
        {"art/textures/odd.png.svg", R"(<svg viewBox="0 0 3 4"/>)", "powers of two"},
        {"art/archives/boxless.svg", R"(<svg><symbol id="a"/></svg>)", "viewBox"},
        {"art/sheets/dent.svg",
         R"(<svg><symbol id="a" viewBox="0 0 4 4" data-body="polygon 0,0 4,0 1,1 0,4"/></svg>)",
         "convex"},
        {"skeletons/bare.json", R"({"slots": {"nose": {}}})", "\"nose\""},
        {"skeletons/ring.json", R"({"slots": {"a": {"include": "self"}}})", "without end"},
        {"layouts/Cut.json", "{", "parse error"},
        {"particles/page.plist", "<html/>", "not a property list"},
        {"sound/tunes/limp.mp3.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "Bar"},
        {"sound/effects/odd.wav.sox", "synth 0.1 sine 440 ; touch x", "sox"},
        {"sound/effects/endless.wav.sox", "synth sine 440", "length"},
    };
    // An id given twice and a rig that includes itself count only against the sources that use
    // them, twin.png.svg and ring.json; these helpers add nothing to the exact number of errors
    // below.
    writeSvg("art/library/one.svg", R"(<g id="twin"/>)");
    writeSvg("art/library/two.svg", R"(<g id="twin"/>)");
    write("skeletons/rigs/self.json", R"({"slots": {"a": {"include": "self"}}})");
    write("layouts/menu/Fine.json", "{}");
    for (const auto& fault : faults) {
        write(fault.source, fault.text);
    }

    // Nothing changes between the two bakes, so a faulty source must not pass for up to date after
    // the first.
    for (const char* attempt : {"first bake", "unchanged faults are reported again"}) {
        const Report report = bake();
        EXPECT_THAT(report.errors, SizeIs(std::size(faults))) << attempt;
        for (const auto& fault : faults) {
            EXPECT_THAT(report.errors,
                        Contains(AllOf(HasSubstr(fault.source), HasSubstr(fault.reason))));
        }
    }
    EXPECT_EQ(readFile(output_ / "Resources-main/menu/Fine.json"), "{}");
}

// Files of layouts/ and settings/ land in the same product folder, so equal names collide.
TEST_F(BakeryTest, TwoSourcesOfOneProductAreAFaultUntilOneGoes) {
    write("layouts/Same.json", "1");
    bakeCleanly();
    write("settings/Same.json", "2");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("layouts/Same.json")));
    remove(sources_ / "settings/Same.json");
    bakeCleanly();
    // The product must hold the layout's text, neither removed along with the other source nor
    // left with its "2".
    EXPECT_EQ(readFile(output_ / "Resources-main/Same.json"), "1");
}

} // namespace
} // namespace bake
