/*
 * Follows drawings from their SVG source to what the game shows: spliced bitmaps, atlas pages, the
 * bodies of sheets and the poses of skeletons. Most tests call one stage directly and look at its
 * result in memory; the sheet test alone runs a whole bake and reads the product back through the
 * engine. The sizes are small, so that each expected number can be worked out by hand.
 */
#include "BakeTest.h"

#include "engine/files/PropertyList.h"
#include "picture/Atlas.h"
#include "picture/Splicing.h"
#include "rigging/SkeletonSource.h"
#include "skeleton/data/Pose.h"

namespace bake {
namespace {

using namespace testing;

// Alpha is the top byte, so both are opaque, and a pixel of 0 is clear.
constexpr std::uint32_t Red = 0xffff0000;
constexpr std::uint32_t Blue = 0xff0000ff;

std::uint32_t pixelAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels()[y * bitmap.width() + x];
}

using PicturesTest = BakeTest;

// Inside the symbol "apple", "#apple" means the library's square and not the symbol itself, while
// that square's "#paint" is found in the own file first, hence blue. The dot is placed like a
// group: its box from -1 to 1, moved by 5, covers columns 4 and 5, whereas the usual placing of a
// symbol would begin at column 5.
TEST_F(PicturesTest, OwnIdsWinAndSymbolsArePlacedLikeGroups) {
    writeSvg("art/library/things.svg", R"svg(
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect id="apple" width="2" height="2" fill="url(#paint)"/>
        <symbol id="dot" viewBox="-1 -1 2 2"><rect x="-1" y="-1" width="2" height="2" fill="#f00"/></symbol>)svg");
    writeSvg("own.svg", R"(
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <symbol id="apple" viewBox="0 0 6 2"><use href="#apple"/><use href="#dot" x="5" y="1"/></symbol>)");
    const SvgFile file(sources_ / "own.svg");
    const Bitmap bitmap = splice(file.symbols()[0], &file, Sources(sources_).library).render(1);
    EXPECT_THAT(bitmap.pixels().first(6), ElementsAre(Blue, Blue, 0, 0, Red, Red));
}

TEST_F(PicturesTest, AtlasFramesKeepTheirColourBeyondTheirEdges) {
    std::vector<Drawing> drawings;
    // Sizes run from 3 by 25 to 22 by 6, so the packer meets tall, narrow frames as well as wide,
    // flat ones.
    for (int index = 0; index < 20; ++index) {
        const std::string fill = index % 2 == 0 ? "#f00" : "#00f";
        drawings.push_back(
            {"",
             {0, 0, 3.0 + index, 25.0 - index},
             R"(<svg><rect width="100%" height="100%" fill=")" + fill + R"("/></svg>)"});
    }
    const Atlas atlas = packAtlas(drawings, 2, 2);
    ASSERT_THAT(atlas.pages, SizeIs(2));
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const auto& [page, x, y, width, height] = atlas.placements[index];
        const std::uint32_t color = index % 2 == 0 ? Red : Blue;
        EXPECT_EQ(width, drawings[index].box.width * 2);
        // The pixels diagonally outside two opposite corners must repeat the frame's colour, so
        // that smooth scaling does not blend in a neighbour or a clear pixel at the edge.
        EXPECT_EQ(pixelAt(atlas.pages[page], x - 1, y - 1), color);
        EXPECT_EQ(pixelAt(atlas.pages[page], x + width, y + height), color);
    }
}

TEST_F(PicturesTest, SheetBodiesAreInPixelsFromTheMiddleAndWoundForTheLoader) {
    writeSvg("art/sheets/rocks.svg", R"(
        <symbol id="rock" viewBox="0 0 20 10" data-body="polygon 0,0 0,10 20,10; circle 3 15,5"
                data-fixture="friction=0.5 sensor=1"/>
        <symbol id="ghost" viewBox="0 0 4 4" data-body="none"/>
        <symbol id="plain" viewBox="0 0 4 4"/>)");
    bakeCleanly();
    const engine::Value frames =
        engine::readPropertyList("Resources-main/levels/hd/rocks.plist")["frames"];
    const engine::ValueVector& shapes = frames["rock"]["body"]["shapes"].asVector();
    ASSERT_THAT(shapes, SizeIs(2));
    // From the middle at 10,5 and at two pixels per unit, 20,10 becomes (20 - 10) * 2, (10 - 5) *
    // 2 = 20,10. The order is the reverse of the source's.
    EXPECT_EQ(shapes[0]["points"].asVector().at(0).asVector(),
              (engine::ValueVector{"{20,10}", "{-20,10}", "{-20,-10}"}));
    EXPECT_EQ(shapes[0]["friction"].asFloat(), 0.5F);
    // The source gives no mask, so this is the default.
    EXPECT_EQ(shapes[0]["mask"].asInt(), 0xffff);
    // The fixture's attributes go to both shapes of the body. The circle's middle becomes (15 -
    // 10) * 2, (5 - 5) * 2 = 10,0 and its radius 3 * 2 = 6.
    EXPECT_TRUE(shapes[1]["sensor"].asBool());
    EXPECT_EQ(shapes[1]["radius"].asFloat(), 6);
    EXPECT_EQ(shapes[1]["center"].asString(), "{10,0}");
    // A body of "none" still leaves an entry, unlike a symbol that says nothing of a body.
    EXPECT_FALSE(frames["ghost"]["body"].isNone());
    EXPECT_TRUE(frames["plain"]["body"].isNone());
}

TEST_F(PicturesTest, IncludedRigsKeepTheirOwnSkinsAndClips) {
    std::string symbols;
    for (const std::string id : {"cat-head", "dog-head", "fox-head", "cat-grin", "bell"}) {
        symbols += "<symbol id='" + id + "' viewBox='0 0 2 2'/>";
    }
    writeSvg("skeletons/rigs/pet.svg", symbols);
    write("skeletons/rigs/pet.json", R"({
        "slots": {"head": {}, "bell": {"parent": "head", "only": ["cat"]}},
        "skins": {"cat": {"*": "cat-*"}, "dog": {"*": "dog-*"}, "fox": {"*": "fox-*"}},
        "animations": {"jump": {"head": {"move": [[0, 0, 0], [1, 0, 8, "linear"]]}},
                       "romp": {"play": ["jump"]}}})");
    write("skeletons/pair.json", R"({
        "slots": {"left": {"include": "pet", "skin": "dog"},
                  "right": {"include": "pet", "skin": {"day": "cat"}, "at": [0, 100]}},
        "skins": {"day": {}, "night": {}},
        "animations": {"meet": {"play": [{"clip": "right.romp", "at": 1}],
                                "right.head": {"region": [[1, "grin"]]}}}})");

    const SkeletonSource source = loadSkeleton(sources_ / "skeletons/pair.json", Sources(sources_));
    const auto skeleton = engine::skeleton::SkeletonData::parse(source.json);
    engine::skeleton::Pose pose(skeleton);
    // The symbols on show at 1.5 s under one skin of the pair, in drawing order, each with its
    // height.
    const auto shown = [&](std::size_t skin) {
        std::vector<std::pair<std::string, float>> heights;
        for (const auto& slot : pose.evaluate(skin, &skeleton.animations[0], 1.5F)) {
            heights.emplace_back(skeleton.skins[skin].symbols[slot.region],
                                 slot.transform.origin.y);
        }
        return heights;
    };
    // The right pet's romp starts at 1 s, so its jump is half done: 100 + 8 / 2 = 104. The bell
    // moves with the head, its parent, and keeps its plain name, as there is no cat-bell. The left
    // pet is a dog and has no bell, and the clip of the right one leaves it at 0.
    EXPECT_THAT(shown(0), ElementsAre(Pair("pet/dog-head", 0), Pair("pet/cat-grin", 104),
                                      Pair("pet/bell", 104)));
    // The right pet is given a skin for "day" only, so at "night" nothing of it shows.
    EXPECT_THAT(shown(1), ElementsAre(Pair("pet/dog-head", 0)));
    // Neither pet wears the fox skin, so its drawing is not taken along.
    EXPECT_THAT(source.symbols, Not(Contains(Field(&Drawing::name, "pet/fox-head"))));
}

} // namespace
} // namespace bake
