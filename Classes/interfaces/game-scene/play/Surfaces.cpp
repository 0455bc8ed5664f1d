/*
 * Animates ice and balloons with skeletons laid over their sprites. Ice runs through one timed
 * sequence of holding, cracking, hiding and removal, while a balloon gets its skeletons at the
 * first hit and replays them at later ones. A skeleton is added beside the sprite it covers, not
 * below it, so hiding the sprite leaves the skeleton in view.
 */
#include "interfaces/game-scene/play/Surfaces.h"

#include "common/Skeletons.h"
#include "components/AudioManager.h"
#include "engine/actions/Actions.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/play/Effects.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "nodes/LHSprite.h"
#include "scene/LHGameWorldNode.h"
#include "services/AchievementManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace surfaces {

using engine::Node;
using engine::SkeletonAnimation;
using engine::Vec2;
namespace actions = engine::actions;

namespace {

// The times add up: cracks at 2 s, the sprite hidden at 2.3 s, the node removed at 3 s.
constexpr float IceHoldTime = 2;
constexpr float IceCrackTime = 0.3F;
constexpr float IceCrumbleTime = 0.7F;

/// A skeleton that lies exactly over the sprite.
SkeletonAnimation* cover(const Node& sprite, const std::string& path) {
    SkeletonAnimation* skeleton = skeletons::create(path);
    skeleton->setPosition(sprite.position());
    skeleton->setRotation(sprite.rotation());
    skeleton->setScaleXY(sprite.scale());
    // Position, rotation and scale are copied unchanged, which is right only under the same
    // parent. The sprite must therefore have one.
    sprite.parent()->addChild(skeleton, sprite.localZ());
    return skeleton;
}

/// The cracks are drawn for every length in which ice is drawn, each a skin named by its length.
void wearNearestLength(SkeletonAnimation& cracks, float length) {
    // The misfit is a ratio of at least 1, so stretching and shrinking weigh alike. For a length
    // of 100, a skin of 150 (1.5) beats one of 60 (1.67), although 60 is nearer by subtraction.
    float bestMisfit = std::numeric_limits<float>::infinity();
    std::string_view best;
    for (const std::string_view skin : cracks.skinNames()) {
        float drawn = 0;
        const auto [end, error] = std::from_chars(skin.data(), skin.data() + skin.size(), drawn);
        // Skins whose names do not start with a number are passed over, and so is zero, which
        // would be a divisor below.
        if (error != std::errc() || drawn <= 0) {
            continue;
        }
        if (const float misfit = std::max(length / drawn, drawn / length); misfit < bestMisfit) {
            bestMisfit = misfit;
            best = skin;
        }
    }
    if (!best.empty()) {
        cracks.setSkin(best);
    }
}

/// One skeleton over the whole ice, mirrored with it, and one burst where it was.
void crack(GameScene& scene, const Node& ice) {
    AudioManager::getInstance()->playSfx(SfxInfo::IceBreak);
    SkeletonAnimation* cracks = cover(ice, "ice-platform/iceplatform");
    wearNearestLength(*cracks, ice.contentSize().width);

    // Place and scale are taken now and captured by value, because the ice may be gone when the
    // animation ends.
    const Vec2 place = GameUtils::positionIn(*scene.getGameWorldNode(), ice);
    const float particleScale = GameUtils::smallerScale(ice);
    effects::playOnce(scene, cracks, "animation", [&scene, place, particleScale] {
        effects::burst(scene, "ice-break.plist", place, particleScale);
        achievement::count(achievement::ice_breaker);
    });
}

template <class T>
std::vector<T*> childrenOfType(const Node& parent) {
    // The matches are copied out, so callers may add children to the parent while they walk the
    // result.
    std::vector<T*> found;
    for (Node* child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child)) {
            found.push_back(match);
        }
    }
    return found;
}

// Three segments wear tip, between, tip; two wear tips only. The order of the children has to
// follow the balloon from end to end.
const char* segmentSkin(std::size_t index, std::size_t count) {
    if (count == 1) {
        return "balloon-full";
    }
    return index == 0 || index == count - 1 ? "tip" : "between";
}

/// Sprites cannot wobble, so skeletons of the same look stand in for them from the first hit on.
void replaceSegments(GameScene& scene, const Node& balloon) {
    const auto segments = childrenOfType<LHSprite>(balloon);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        SkeletonAnimation* skeleton = cover(*segments[index], "balloon/balloon");
        skeleton->setSkin(segmentSkin(index, segments.size()));
        scene.addToSlowMotionList(skeleton);
        segments[index]->setVisible(false);
    }
}

} // namespace

void breakIce(GameScene& scene, Node& ice) {
    effects::run(scene, ice,
                 {actions::callAfter(IceHoldTime, [&] { crack(scene, ice); }),
                  actions::callAfter(IceCrackTime, [&ice] { ice.setVisible(false); }),
                  actions::delay(IceCrumbleTime), actions::removeSelf()});
}

bool bounceBalloon(GameScene& scene, Node& balloon) {
    // A skeleton among the children is the sign that the sprites have been replaced, so this
    // happens once per balloon.
    if (childrenOfType<SkeletonAnimation>(balloon).empty()) {
        replaceSegments(scene, balloon);
    }
    for (SkeletonAnimation* segment : childrenOfType<SkeletonAnimation>(balloon)) {
        // The segments are started together, so the first one speaks for all, and a fresh one
        // means this hit belongs to a wobble already counted.
        if (segment->isAnimationFresh()) {
            return false;
        }
        segment->setAnimation("animation", SkeletonAnimation::Repeat::Once);
    }
    return true;
}

} // namespace surfaces
