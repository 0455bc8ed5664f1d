/*
 * Loops the water animation, and splashes where a tap lands on the pond or the lake. The inside
 * checker lets a touch through only if it falls within one of the two outlines, by adding up the
 * turns from corner to corner as seen from the point. Each tap then gets a splash skeleton of its
 * own.
 */
#include "interfaces/world-scene/wildlife/WaterWaveSprite.h"

#include "common/Click.h"
#include "common/Skeletons.h"
#include "components/AudioManager.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"

#include <numbers>
#include <span>

using engine::SkeletonAnimation;
using engine::Vec2;
using std::numbers::pi;

namespace {

constexpr Vec2 Pond[]{{1678, 145}, {1708, 234}, {1818, 238}, {1847, 186}};
constexpr Vec2 Lake[]{{1100, 0}, {1140, 147}, {1241, 169}, {1380, 80}, {1952, 109}, {2039, 0}};
constexpr float SplashScale = 0.175F;

/// The shorter turn from one direction to the other, in radians.
double Angle2D(Vec2 from, Vec2 to) {
    // From 170 to -170 degrees the plain difference is -340; the remainder makes it 20, the short
    // way round.
    return std::remainder(std::atan2(to.y, to.x) - std::atan2(from.y, from.x), 2 * pi);
}

/// Seen from inside, the corners go once round; from outside they come back the way they went.
bool InsidePolygon(std::span<const Vec2> corners, Vec2 point) {
    double winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        winding += Angle2D(corners[i] - point, corners[(i + 1) % corners.size()] - point);
    }
    // The sum is near 2 pi inside and near 0 outside, so pi parts them with room for rounding. The
    // absolute value lets corners run either way round.
    return std::abs(winding) >= pi;
}

} // namespace

bool WaterWaveSprite::init() {
    if (!MapObject::init()) {
        return false;
    }
    addSkeleton("water", skeletons::NaturalScale);
    loop("water_flow");
    setInsideChecker([this](const engine::Touch* touch) {
        // The outlines are in the parent's coordinates, not in this node's own.
        const Vec2 point = parent()->toNodeSpace(touch->location());
        return InsidePolygon(Pond, point) || InsidePolygon(Lake, point);
    });
    return true;
}

void WaterWaveSprite::onPressed(engine::Touch* touch) {
    trackClick(WorldScene::Screen, "Water");
    AudioManager::getInstance()->playSfx(SfxInfo::Water);

    SkeletonAnimation* splash = skeletons::create("bear-water", SplashScale);
    splash->setSkin("bear-fish");
    splash->setPosition(toNodeSpace(touch->location()));
    splash->setAnimation("trickle", SkeletonAnimation::Repeat::Once);
    // The splash plays once and then takes itself off, so repeated taps leave none behind.
    splash->setEndListener([splash] { splash->removeFromParent(); });
    addChild(splash);

    achievement::count(achievement::water_lover);
}
