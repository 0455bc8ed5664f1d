#include "picture/FrameBody.h"

#include "core/Plist.h"
#include "picture/SvgFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t MostCorners = 8;

struct Point {
    double x;
    double y;
};

Json readFixture(const std::string& settings) {
    Json fixture = {{"density", 1.0},  {"friction", 0.2}, {"restitution", 0.0},
                    {"sensor", false}, {"category", 1},   {"mask", 0xffff}};
    std::istringstream words(settings);
    for (std::string word; words >> word;) {
        const std::string key = word.substr(0, word.find('='));
        if (!fixture.contains(key) || key == word) {
            fail("\"" + word + "\" is not a fixture setting");
        }
        const Json value = Json::parse(word.substr(key.size() + 1));
        fixture[key] = key == "sensor" && value.is_number() ? Json(value != 0) : value;
    }
    return fixture;
}

std::string toFramePixels(Point point, const Box& box) {
    return plistPair((point.x - box.x - box.width / 2) * StandardDensity,
                     (point.y - box.y - box.height / 2) * StandardDensity);
}

/// The level loader takes only polygons that run clockwise on the picture.
Json readPolygon(const std::vector<double>& numbers, const Box& box) {
    const std::size_t count = numbers.size() / 2;
    if (numbers.size() % 2 != 0 || count < 3 || count > MostCorners) {
        fail("a polygon has 3 to 8 points");
    }
    const auto corner = [&](std::size_t index) {
        return Point{numbers[index % count * 2], numbers[index % count * 2 + 1]};
    };
    Json polygon = Json::array();
    std::size_t rightTurns = 0;
    std::size_t leftTurns = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const Point a = corner(index), b = corner(index + 1), c = corner(index + 2);
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        rightTurns += turn > 0;
        leftTurns += turn < 0;
        polygon.push_back(toFramePixels(a, box));
    }
    if ((rightTurns > 0) == (leftTurns > 0)) {
        fail("a polygon must be convex");
    }
    if (leftTurns > 0) {
        std::reverse(polygon.begin(), polygon.end());
    }
    return Json::array({polygon});
}

Json readShape(const std::string& text, const Box& box, Json shape) {
    std::istringstream words(text);
    std::string kind;
    std::string rest;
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
        shape["center"] =
            numbers.size() == 1 ? plistPair(0, 0) : toFramePixels({numbers[1], numbers[2]}, box);
    } else {
        fail("\"" + text + "\" is not a shape");
    }
    return shape;
}

} // namespace

Json readFrameBody(pugi::xml_node symbol) {
    const pugi::xml_attribute description = symbol.attribute("data-body");
    if (!description) {
        return nullptr;
    }
    Json shapes = Json::array();
    if (std::string_view(description.value()) != "none") {
        const Json fixture = readFixture(symbol.attribute("data-fixture").value());
        std::istringstream texts(description.value());
        for (std::string text; std::getline(texts, text, ';');) {
            shapes.push_back(readShape(text, viewBoxOf(symbol), fixture));
        }
    }
    return {{"shapes", shapes}};
}

} // namespace bake
