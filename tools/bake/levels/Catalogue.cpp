/*
 * Builds level pieces out of a fixed stock of pictures. A bar, block, shape or wheel first looks
 * for the nearest drawn size with `nearest`, which throws when the stretch would be too great, and
 * then gets a scale that makes up the difference. `solid` fills in what the stretched solids
 * share, `makeItem` what the other pieces share, and the callers then correct the fields that
 * differ. The pieces leave here without a name.
 */
#include "levels/Catalogue.h"

#include "engine/core/Text.h"
#include "levels/Statement.h"

#include <algorithm>
#include <array>

namespace bake::levels {
namespace {

using engine::Size;

/// The skeleton of cracking ice, skeletons/ice-platform, has a skin for each of these.
constexpr std::array BarLengths{30, 45, 60, 80, 100, 130, 160, 200};
// In this and the following tables the numbers are part of the frame names, so a size needs a
// picture of that name in the sheet.
constexpr std::array RotorLengths{60, 80, 100, 130, 160};
constexpr std::array DoorLengths{45, 60, 80, 100};
constexpr std::array CrateSides{24, 32, 44};
constexpr std::array BallDiameters{24, 36};
constexpr std::array WheelDiameters{36, 48, 72};
constexpr std::array WedgeSizes{Size{30, 30}, Size{40, 40}, Size{60, 30}};
constexpr std::array BlockSizes{Size{40, 40}, Size{60, 30},  Size{60, 60},
                                Size{80, 40}, Size{120, 40}, Size{160, 50}};

/// A picture stretched by more than this no longer looks like its neighbours.
constexpr float MostStretch = 1.6F;

constexpr Surface Rock{.density = 2.5F, .friction = 0.6F};
constexpr Surface Timber{.density = 0.7F, .friction = 0.6F};
constexpr Surface Frost{.density = 0.9F, .friction = 0.05F};
constexpr Surface Rubber{.density = 1, .friction = 0.2F, .bounce = 0.9F};
constexpr Surface Peel{.density = 1, .friction = 0.5F};

// The word starts the frame name and the tag is what the game's rules see: mover, rotor and door
// share a tag and differ in word and lengths. The spans point to the static arrays above.
constexpr std::array Materials{
    Material{"ground", "GROUND", "platform", Rock, BarLengths, false},
    Material{"wood", "WOOD", "platform", Timber, BarLengths, true},
    Material{"stone", "STONE", "platform", Rock, BarLengths, true},
    Material{"ice", "ICE", "platform", Frost, BarLengths, false},
    Material{"lava", "LAVA", "platform", Rock, BarLengths, false},
    Material{"mover", "MACHINE", "movable-platform", Rock, BarLengths, false},
    Material{"rotor", "MACHINE", "movable-platform", Rock, RotorLengths, false},
    Material{"door", "MACHINE", "movable-platform", Rock, DoorLengths, false},
};

// `size` sets how high the centre lies above the foot; it becomes the outline only for kinds that
// don't roll.
struct MatcherKind {
    std::string_view word;
    bool isAnimal;
    Size size;
    bool rolls;
};

constexpr std::array MatcherKinds{
    MatcherKind{"monkey", true, {30, 30}, true}, MatcherKind{"bear", true, {30, 30}, true},
    MatcherKind{"apple", false, {22, 22}, true}, MatcherKind{"pear", false, {22, 22}, true},
    MatcherKind{"honey", false, {22, 22}, true}, MatcherKind{"banana", false, {22, 21}, false},
    MatcherKind{"fish", false, {24, 15}, false},
};

/// Stands in for rolling resistance, which Box2D lacks.
constexpr float RollingDamping = 0.4F;

constexpr Size WholeBalloon{64, 20};
constexpr Size BalloonSegment{36, 20};

// A ratio of at least 1 for positive sizes, the same for shrinking as for growing: 30 and 120
// against 60 both give 2. A wanted size of 0 gives infinity, which `refuseOverstretched` rejects.
float stretch(float wanted, float drawn) {
    return std::max(wanted / drawn, drawn / wanted);
}

void refuseOverstretched(float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor <= MostStretch)) {
        throw SourceError("no picture is near this size");
    }
}

// Compares ratios, not differences: 69 lies between 60 (1.15) and 80 (1.16) and gets 60, though 70
// gets 80. With `BarLengths` it accepts about 18.75 to 320.
int nearest(std::span<const int> sizes, float wanted) {
    const auto misfit = [wanted](int size) { return stretch(wanted, static_cast<float>(size)); };
    const int best = std::ranges::min(sizes, {}, misfit);
    refuseOverstretched(misfit(best));
    return best;
}

// The worse of the two directions counts. For 100x40 the block 80x40 has a misfit of 1.25 and
// 120x40 one of 1.2, so the latter wins.
Size nearest(std::span<const Size> sizes, Size wanted) {
    const auto misfit = [wanted](Size size) {
        return std::max(stretch(wanted.width, size.width), stretch(wanted.height, size.height));
    };
    const Size best = std::ranges::min(sizes, {}, misfit);
    refuseOverstretched(misfit(best));
    return best;
}

std::string nameOf(Size size) {
    return engine::format("%gx%g", size.width, size.height);
}

// The corners run anticlockwise from the lower left, as `Piece::outline` requires.
std::vector<Vec2> box(Size size) {
    const auto [x, y] = size.center();
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

Piece solid(const Material& material, std::string frame, Size drawn, Size wanted) {
    Piece piece;
    piece.kind = material.word;
    piece.tag = material.tag;
    piece.sheet = material.sheet;
    piece.frame = std::move(frame);
    piece.z = material.word == "ground" ? layer::Ground : layer::Solid;
    piece.scale = {wanted.width / drawn.width, wanted.height / drawn.height};
    // The outline has the drawn size because the scale applies to it as well; the wanted size
    // would be stretched twice.
    piece.outline = box(drawn);
    piece.surface = material.surface;
    return piece;
}

// Puts the piece's centre half its depth to the right of the direction of travel. From (0,100) to
// (100,100) with depth 14 the centre is (50,93); with the ends swapped it is (50,107), above the
// line. The callers have already refused a line of length 0, which has no direction.
void hangFromLine(Piece& piece, Vec2 from, Vec2 to, float depth) {
    const Vec2 along = (to - from).normalized();
    piece.center = (from + to) / 2 + Vec2{along.y, -along.x} * (depth / 2);
    // `atan2` counts anticlockwise and `turn` clockwise, hence the minus: a line rising at 45
    // degrees gives -45.
    piece.turn = -engine::toDegrees(std::atan2(along.y, along.x));
}

// The centre is raised by half the wanted height, not the drawn one, so the stretched piece still
// rests on `foot`. The material is checked here, after the caller has checked the size.
Piece standingShape(const Material& material, const std::string& shape, Vec2 foot, Size drawn,
                    Size wanted) {
    const std::string word(material.word);
    if (!material.comesInShapes) {
        throw SourceError(word + " comes only in bars and posts");
    }
    Piece piece = solid(material, word + "-" + shape, drawn, wanted);
    piece.center = foot + Vec2{0, wanted.height / 2};
    return piece;
}

Size square(float side) {
    return {side, side};
}

} // namespace

// The pointer leads into the static table and stays valid for the whole run.
const Material* findMaterial(std::string_view word) {
    const auto found = std::ranges::find(Materials, word, &Material::word);
    return found == Materials.end() ? nullptr : found;
}

// Only the length is stretched; the thickness is the same in both sizes, so the vertical scale is
// 1. Ground has pictures for each season, as in ground-spring-80, while others go by word and
// length, as in wood-80.
Piece makeBar(const Material& material, std::string_view season, Vec2 from, Vec2 to) {
    const float length = from.distanceTo(to);
    const int drawn = nearest(material.barLengths, length);
    std::string frame(material.word);
    if (material.word == "ground") {
        frame += "-" + std::string(season);
    }
    Piece piece = solid(material, frame + "-" + std::to_string(drawn),
                        {static_cast<float>(drawn), BarThickness}, {length, BarThickness});
    hangFromLine(piece, from, to, BarThickness);
    return piece;
}

Piece makeBlock(std::string_view season, Vec2 from, Vec2 to, float depth) {
    const Size wanted{from.distanceTo(to), depth};
    const Size drawn = nearest(BlockSizes, wanted);
    const std::string frame = "ground-" + std::string(season) + "-" + nameOf(drawn);
    // The dereference relies on the "ground" row in `Materials`; removing it would make this a
    // null pointer.
    Piece piece = solid(*findMaterial("ground"), frame, drawn, wanted);
    hangFromLine(piece, from, to, depth);
    return piece;
}

Piece makeCrate(const Material& material, Vec2 foot, float side) {
    const int drawn = nearest(CrateSides, side);
    Piece piece = standingShape(material, "crate-" + std::to_string(drawn), foot,
                                square(static_cast<float>(drawn)), square(side));
    piece.bodyType = BodyType::Dynamic;
    return piece;
}

Piece makeBall(const Material& material, Vec2 foot, float diameter) {
    const int drawn = nearest(BallDiameters, diameter);
    Piece piece = standingShape(material, "ball-" + std::to_string(drawn), foot,
                                square(static_cast<float>(drawn)), square(diameter));
    // Drops the box from `solid`: a piece without an outline counts as round and takes its body
    // from the frame.
    piece.outline.clear();
    piece.bodyType = BodyType::Dynamic;
    piece.angularDamping = RollingDamping;
    return piece;
}

// The triangle replaces the box from `solid` and has its right angle at the lower left. Mirroring
// negates the horizontal scale, which turns picture and outline together, so the stored outline
// stays anticlockwise and the scaled one runs clockwise.
Piece makeWedge(const Material& material, Vec2 foot, Size size, bool mirrored) {
    const Size drawn = nearest(WedgeSizes, size);
    Piece piece = standingShape(material, "wedge-" + nameOf(drawn), foot, drawn, size);
    const auto [x, y] = drawn.center();
    piece.outline = {{-x, -y}, {x, -y}, {-x, y}};
    if (mirrored) {
        piece.scale.x = -piece.scale.x;
    }
    return piece;
}

std::optional<Piece> makeMatcher(std::string_view word, Vec2 foot) {
    const auto kind = std::ranges::find(MatcherKinds, word, &MatcherKind::word);
    if (kind == MatcherKinds.end()) {
        return std::nullopt;
    }
    Piece piece = makeItem(kind->isAnimal ? "ANIMAL" : "FOOD", word, std::string(word) + "-idle-0",
                           foot + Vec2{0, kind->size.height / 2});
    // `makeItem` has set the kind to the frame, such as monkey-idle-0. The bare word has to
    // replace it, since `matcherAnimations` builds its frame names from the kind.
    piece.kind = word;
    piece.z = kind->isAnimal ? layer::Animal : layer::Food;
    piece.bodyType = BodyType::Dynamic;
    piece.angularDamping = RollingDamping;
    if (!kind->rolls) {
        piece.outline = box(kind->size);
        piece.surface = Peel;
    }
    return piece;
}

Piece makeWheel(Vec2 center, float diameter) {
    const int drawn = nearest(WheelDiameters, diameter);
    Piece piece = makeItem("MACHINE", "movable-platform", "wheel-" + std::to_string(drawn), center);
    piece.kind = "wheel";
    piece.z = layer::Solid;
    piece.scale *= diameter / static_cast<float>(drawn);
    return piece;
}

// Below 90 long a single whole picture is used; from there on the length is divided into segments
// of about 36. A length of 90 rounds up from 2.5 to 3 segments of 30, so a divided balloon has at
// least one segment between its tips. A length of 200 gives 6 of about 33.
std::vector<Piece> makeBalloon(Vec2 from, Vec2 to) {
    const float length = from.distanceTo(to);
    const bool isWhole = length < 2.5F * BalloonSegment.width;
    const int count = isWhole ? 1 : static_cast<int>(std::lround(length / BalloonSegment.width));
    const Size drawn = isWhole ? WholeBalloon : BalloonSegment;
    const Vec2 stride = (to - from) / static_cast<float>(count);
    refuseOverstretched(stretch(stride.length(), drawn.width));

    // A local material is enough here, because `solid` copies the texts into the piece's own
    // strings and `barLengths` isn't consulted.
    const Material rubber{"balloon", "BALLOON", "balloon", Rubber, {}, false};
    std::vector<Piece> segments;
    for (int index = 0; index < count; ++index) {
        const bool isTip = index == 0 || index == count - 1;
        const char* frame = isWhole ? "balloon-full" : (isTip ? "balloon-tip" : "balloon-between");
        Piece segment = solid(rubber, frame, drawn, {stride.length(), drawn.height});
        const Vec2 start = from + stride * static_cast<float>(index);
        hangFromLine(segment, start, start + stride, drawn.height);
        // Only the last of several segments gets here; the tip picture is mirrored to close the
        // far end.
        if (isTip && index > 0) {
            segment.scale.x = -segment.scale.x;
        }
        segments.push_back(std::move(segment));
    }
    return segments;
}

// Sets the frame as the kind too, and leaves the outline empty, so the body comes from the frame.
// Callers that need another kind or layer set it afterwards.
Piece makeItem(std::string_view tag, std::string_view sheet, std::string_view frame, Vec2 center) {
    Piece piece;
    piece.kind = frame;
    piece.tag = tag;
    piece.sheet = sheet;
    piece.frame = frame;
    piece.z = layer::Item;
    piece.center = center;
    return piece;
}

} // namespace bake::levels
