/*
 * Turns the body description on an SVG symbol into the value tree of its collision shapes. The
 * fixture settings are read once and copied into every shape, then each part of the description
 * adds its own geometry. Coordinates arrive in the symbol's points and leave in pixels from the
 * middle of its box, with y still down.
 */
#include "picture/FrameBody.h"

#include "engine/core/Text.h"
#include "picture/SvgFile.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr std::size_t MostCorners = 8;

struct Point {
    double x;
    double y;
};

// The defaults double as the list of permitted keys: a word whose key is not among them is
// refused. A word without `=` is its own key, and is refused too.
ValueMap readFixture(const std::string& settings) {
    ValueMap fixture = {{"density", 1.0},  {"friction", 0.2}, {"restitution", 0.0},
                        {"sensor", false}, {"category", 1},   {"mask", 0xffff}};
    std::istringstream words(settings);
    for (std::string word; words >> word;) {
        const std::string key = word.substr(0, word.find('='));
        if (!fixture.contains(key) || key == word) {
            fail("\"" + word + "\" is not a fixture setting");
        }
        const std::vector<double> numbers = parseNumbers(word.substr(key.size() + 1));
        if (numbers.size() != 1) {
            fail("\"" + word + "\" needs one number");
        }
        fixture[key] = key == "sensor" ? Value(numbers[0] != 0) : Value(numbers[0]);
    }
    return fixture;
}

std::string toFramePixels(Point point, const Box& box) {
    // In a box of 100 x 50 at the origin, the corner (0, 0) becomes {-100,-50} at two pixels a
    // point.
    return engine::format("{%g,%g}", (point.x - box.x - box.width / 2) * StandardDensity,
                          (point.y - box.y - box.height / 2) * StandardDensity);
}

/// The level loader takes only polygons that run clockwise on the picture.
ValueVector readPolygon(const std::vector<double>& numbers, const Box& box) {
    const std::size_t count = numbers.size() / 2;
    if (numbers.size() % 2 != 0 || count < 3 || count > MostCorners) {
        fail("a polygon has 3 to 8 points");
    }
    const auto corner = [&](std::size_t index) {
        // Indices wrap round, so the last corners form turns with the first ones.
        return Point{numbers[index % count * 2], numbers[index % count * 2 + 1]};
    };
    ValueVector polygon;
    std::size_t rightTurns = 0;
    std::size_t leftTurns = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Point a = corner(index);
        const Point b = corner(index + 1);
        const Point c = corner(index + 2);
        // The cross product of two successive edges. With y down, a positive one turns right:
        // (0,0), (10,0), (10,10) gives 10 * 10 - 0 * 0 = 100, which is clockwise on the picture.
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        rightTurns += turn > 0;
        leftTurns += turn < 0;
        polygon.push_back(toFramePixels(a, box));
    }
    // Refuses turns both ways, and also no turn at all, when the points lie on one line. Single
    // straight corners count for neither side and pass.
    if ((rightTurns > 0) == (leftTurns > 0)) {
        fail("a polygon must be convex");
    }
    if (leftTurns > 0) {
        std::ranges::reverse(polygon);
    }
    // The result is a list of polygons that holds this one.
    return {Value(polygon)};
}

ValueMap readShape(const std::string& text, const Box& box, ValueMap shape) {
    std::istringstream words(text);
    std::string kind;
    std::string rest;
    // Reads the rest up to a NUL, so line breaks within the description do not cut the numbers
    // short.
    std::getline(words >> kind, rest, '\0');
    const std::vector<double> numbers = parseNumbers(rest);
    const double right = box.x + box.width;
    const double bottom = box.y + box.height;

    if (kind == "box" && numbers.empty()) {
        shape["points"] =
            readPolygon({box.x, box.y, right, box.y, right, bottom, box.x, bottom}, box);
    } else if (kind == "polygon") {
        shape["points"] = readPolygon(numbers, box);
    } else if (kind == "circle" && (numbers.size() == 1 || numbers.size() == 3)) {
        shape["radius"] = numbers[0] * StandardDensity;
        // A circle given by its radius alone sits at the middle of the frame, which is the origin
        // here.
        shape["center"] =
            numbers.size() == 1 ? "{0,0}" : toFramePixels({numbers[1], numbers[2]}, box);
    } else {
        fail("\"" + text + "\" is not a shape");
    }
    return shape;
}

} // namespace

Value readFrameBody(pugi::xml_node symbol) {
    const pugi::xml_attribute description = symbol.attribute("data-body");
    if (!description) {
        return {};
    }
    ValueVector shapes;
    // "none" gives a body with an empty list of shapes, unlike a missing attribute, which gives no
    // body at all.
    if (std::string_view(description.value()) != "none") {
        const ValueMap fixture = readFixture(symbol.attribute("data-fixture").value());
        std::istringstream texts(description.value());
        // Shapes are separated by semicolons: "box;circle 5" gives two.
        for (std::string text; std::getline(texts, text, ';');) {
            shapes.push_back(readShape(text, viewBoxOf(symbol), fixture));
        }
    }
    return ValueMap{{"shapes", shapes}};
}

} // namespace bake
