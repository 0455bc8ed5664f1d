/*
 * Builds the decorative entries of a level file: the season's background with its moving water or
 * ice, an empty foreground layer, idle animations and the bees round honey. Pictures and paths are
 * kept as constants and turned into keyed tracks by the helpers of Entries. Child nodes are placed
 * from the middle of their parent, so points given in the design area are first made relative to
 * its centre.
 */
#include "levels/Dressing.h"

#include "levels/Catalogue.h"

namespace bake::levels {
namespace {

// Above `layer::Animal`, the highest of the drawing layers at 5.
constexpr int ForegroundZ = 10;

constexpr Vec2 StreamCenter{250, 40};
constexpr int GlintDriftFrames = 40;
constexpr float LakeStripHeight = 16;

// The picture numbers are appended to a frame prefix, so they must match frames in the sheet. A
// number may repeat to hold a picture longer.
struct Flipbook {
    const char* name;
    std::vector<int> pictures;
    /// Animation frames for each picture.
    int spacing;
};

// The idles all end with picture 0, so the animal is back at rest when one finishes. Blink has
// keys at frames 0, 2, 4 and 6 and lasts 0.2 seconds at 30 frames per second. Burning, in
// contrast, ends on its last picture.
const std::vector<Flipbook> AnimalIdles{
    {"blink", {1, 2, 1, 0}, 2},           {"blinkTwice", {1, 2, 1, 0, 0, 1, 2, 1, 0}, 2},
    {"lookAbout", {3, 3, 0, 4, 4, 0}, 7}, {"laugh", {5, 6, 7, 6, 7, 6, 5, 0}, 4},
    {"hungry", {8, 8, 9, 8, 0}, 7},
};
const Flipbook Burning{"Burn", {0, 0, 1, 2, 1, 2, 3, 4, 3, 4, 5, 5, 6, 7}, 3};
const Flipbook FoodIdle{"wobble", {1, 2, 3, 4, 5, 6, 7, 0}, 3};

constexpr int BeeCount = 2;
constexpr int BeeWingPictures = 4;
constexpr int BeeLapFrames = 72;
constexpr int BeeKeySpacing = 6;
constexpr Vec2 BeeOrbitCenter{0, 13};
constexpr Vec2 BeeOrbitRadii{17, 6};
constexpr float BeeScale = 0.7F;

Value flipbookEntry(const std::string& name, const std::string& framePrefix, const Flipbook& book) {
    std::vector<std::string> frames;
    for (const int picture : book.pictures) {
        frames.push_back(framePrefix + std::to_string(picture));
    }
    return animationEntry(name, Playback::OnceWhenStarted, {frameTrack(frames, book.spacing)});
}

// The layer sits at the centre of the design area, so an offset of zero puts a child in the middle
// of the screen.
ValueMap layerEntry(const std::string& name, int z) {
    return nodeEntry("LHNode", name, inWorld(DesignSize.center()), z);
}

ValueVector streamEntries() {
    // The background picture is centred, so the stream's (250,40) becomes (10,-120) from the
    // middle.
    const Vec2 place = StreamCenter - DesignSize.center();
    const auto water = [place](const std::string& name) {
        return spriteEntry(name, inParent(place), "spring-scenery.png", name);
    };
    const std::string glintsName = "spring-stream-anim-1";
    // The keys fall at frames 0, 40 and 80. The first and last places are equal, so the endless
    // drift has no jump. The track goes by node name and must use the name the sprite has.
    const Track drift =
        positionTrack(glintsName, {place, place + Vec2{1.5F, -1.5F}, place}, GlintDriftFrames);
    ValueMap glints = water(glintsName);
    glints["animations"] = ValueVector{animationEntry("drift", Playback::Endless, {drift})};
    return {water("spring-stream"), glints};
}

ValueVector lakeEntries() {
    const auto strip = [](const std::string& name, float rowsFromBottom, float scaleY) {
        // Strips 16 high are centred 8 and 24 above the bottom edge, which lies at -160 from the
        // middle, so they meet without a gap at -144.
        const Vec2 place{0, LakeStripHeight * rowsFromBottom - DesignSize.height / 2};
        ValueMap entry = spriteEntry(name, inParent(place), "winter-foreground.jpg");
        entry["scale"] = braces({1, scaleY});
        return entry;
    };
    // The lower strip is the upper one's reflection.
    return {strip("winter-foreground-upper", 1.5F, 1), strip("winter-foreground-lower", 0.5F, -1)};
}

// `phase` is a fraction of a lap: 0 starts the bee at (17,13) and 0.5 at (-17,13).
Value beeEntry(const std::string& name, float phase) {
    std::vector<Vec2> path;
    // The end is included: 13 points cover 12 steps, and the last falls on the first again after a
    // full turn, which closes the loop.
    for (int frame = 0; frame <= BeeLapFrames; frame += BeeKeySpacing) {
        const float angle = 2 * engine::Pi * (phase + static_cast<float>(frame) / BeeLapFrames);
        path.push_back(BeeOrbitCenter +
                       Vec2{BeeOrbitRadii.x * std::cos(angle), BeeOrbitRadii.y * std::sin(angle)});
    }
    std::vector<std::string> wingbeats;
    // There are 36 pictures, 2 frames apart, which fill the lap of 72 frames. As 36 is a multiple
    // of 4, the lap ends on picture 3 and the next one goes on with picture 0. Other constants
    // must keep that relation.
    for (int beat = 0; beat < BeeLapFrames / 2; ++beat) {
        wingbeats.push_back("bee-idle-" + std::to_string(beat % BeeWingPictures));
    }

    ValueMap bee = spriteEntry(name, inParent(path.front()), "bee.png", wingbeats.front());
    bee["scale"] = braces({BeeScale, BeeScale});
    bee["animations"] = ValueVector{
        animationEntry("buzz", Playback::Endless,
                       {positionTrack(name, path, BeeKeySpacing), frameTrack(wingbeats, 2)})};
    return bee;
}

} // namespace

Value backgroundEntry(const std::string& season) {
    const std::string name = season + "-background";
    // Autumn takes its picture from a file of another name, but the node keeps the name
    // autumn-background.
    const std::string image = season == "autumn" ? "autumn-water-animations" : name;
    ValueMap picture = spriteEntry(name, inParent({}), image + ".jpg");
    picture["tags"] = ValueVector{"SCALABLE"};
    if (season == "spring") {
        picture["children"] = streamEntries();
    } else if (season == "winter") {
        picture["children"] = lakeEntries();
    }

    ValueMap background = layerEntry("background", layer::Backdrop);
    background["children"] = ValueVector{Value(std::move(picture))};
    return background;
}

Value foregroundEntry() {
    return layerEntry("foreground", ForegroundZ);
}

// Anything not tagged FOOD is treated as an animal. Idles have the same names for all animals,
// while burning carries the kind, as in monkeyBurn with frames from monkey-burn-0.
ValueVector matcherAnimations(const Piece& matcher) {
    const std::string idlePrefix = matcher.kind + "-idle-";
    if (matcher.tag == "FOOD") {
        return {flipbookEntry(FoodIdle.name, idlePrefix, FoodIdle)};
    }
    ValueVector animations;
    for (const Flipbook& idle : AnimalIdles) {
        animations.push_back(flipbookEntry(idle.name, idlePrefix, idle));
    }
    animations.push_back(
        flipbookEntry(matcher.kind + Burning.name, matcher.kind + "-burn-", Burning));
    return animations;
}

// The two bees get phases 0 and 0.5 and so fly on opposite sides of the pot. The honey must have
// its unique name by now, because the bees' node names and tracks are derived from it.
ValueVector beeEntries(const Piece& honey) {
    ValueVector bees;
    for (int index = 0; index < BeeCount; ++index) {
        bees.push_back(beeEntry(honey.name + "/bee-" + std::to_string(index),
                                static_cast<float>(index) / BeeCount));
    }
    return bees;
}

} // namespace bake::levels
