/*
 * Samples a level entry's cubic curves into one list of points and draws it as short segments.
 * Loading joins the parent first, then fills the list, and loads the body last, because the body's
 * outline is that same list.
 */
#include "shapes/LHBezier.h"

#include "base/LHUtils.h"

using namespace engine;

namespace {

constexpr int StepsPerCurve = 24;
constexpr float LineRadius = 1;

} // namespace

LHBezier* LHBezier::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHBezier>(entry, parent);
}

bool LHBezier::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    setContentSize({});
    loadShapeFromDictionary(entry);
    loadBodyAndContent(entry);
    return true;
}

void LHBezier::loadShapeFromDictionary(const LHDictionary& entry) {
    const std::vector<LHDictionary> points = entry.arrayForKey("points").dictionaries();
    // Starting at 1 makes zero or one point yield no curve, without subtracting from an unsigned
    // size.
    for (std::size_t end = 1; end < points.size(); ++end) {
        addCurve(points[end - 1], points[end]);
    }
    if (entry.boolForKey("closed") && points.size() > 1) {
        addCurve(points.back(), points.front());
    }

    const Color4F lineColor = Color4F::of(entry.colorWithAlphaForKey("colorOverlay"));
    for (std::size_t end = 1; end < linePoints_.size(); ++end) {
        drawSegment(linePoints_[end - 1], linePoints_[end], LineRadius, lineColor);
    }
}

void LHBezier::addCurve(const LHDictionary& from, const LHDictionary& to) {
    const Vec2 start = from.upwardPointForKey("mainPt");
    const Vec2 end = to.upwardPointForKey("mainPt");
    // A missing handle falls back to its own end point, so a curve with neither handle is a
    // straight line.
    const Vec2 first = from.boolForKey("hasCtrl2") ? from.upwardPointForKey("ctrl2") : start;
    const Vec2 second = to.boolForKey("hasCtrl1") ? to.upwardPointForKey("ctrl1") : end;
    // Both ends are sampled, t = 0, 1/24 and so on to 1. Two joined curves give 50 points, and
    // those at index 24 and 25 coincide.
    for (int step = 0; step <= StepsPerCurve; ++step) {
        const float t = static_cast<float>(step) / StepsPerCurve;
        linePoints_.push_back(LHPointOnCurve(start, first, second, end, t));
    }
}
