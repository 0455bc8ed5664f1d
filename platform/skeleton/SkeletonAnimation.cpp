/*
 * Plays and draws a skeleton's animations as a scene node. `init` loads the asset, a texture for
 * each atlas page and the pose. The setters turn names into entries of the asset, `update`
 * advances `time_`, and `draw` evaluates the pose for the current skin, animation and time.
 * `setAnimation` restarts the clock, and `finish` holds the last frame and calls the end listener.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/data/Pose.h"

#include <cmath>

namespace engine {
namespace {

using namespace skeleton;

// A name that is not found gives a log line and `None`; the setters then return false and leave
// the former skin or animation in place.
template <typename Named>
Index findOrLog(const std::vector<Named>& items, std::string_view name, const char* kind,
                const SkeletonAsset& asset) {
    const Index index = indexOf(items, name);
    if (index == None) {
        log::error(LogTag, asset.path + " has no " + kind + " \"" + std::string(name) + '"');
    }
    return index;
}

Rect textureCoordinates(const Rect& pixels, const Texture& page) {
    // The coordinates are fractions of the page: a region that starts at pixel 64 of a page 256
    // pixels wide starts at 0.25.
    const Size size{static_cast<float>(page.pixelWidth()), static_cast<float>(page.pixelHeight())};
    return {{pixels.origin.x / size.width, pixels.origin.y / size.height},
            {pixels.size.width / size.width, pixels.size.height / size.height}};
}

} // namespace

SkeletonAnimation* SkeletonAnimation::create(std::string_view skeletonFile,
                                             std::string_view atlasFile, float scale) {
    return engine::create<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

SkeletonAnimation::SkeletonAnimation() = default;
// Defined where `Pose` is a complete type, which deleting it through `pose_` requires.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(std::string_view skeletonFile, std::string_view atlasFile,
                             float scale) {
    asset_ = SkeletonAsset::load(skeletonFile, atlasFile);
    if (!asset_) {
        return false;
    }
    // Keeps the order of `pagePaths`, because `draw` looks a texture up by the region's page
    // index. One page that fails to load fails the whole node.
    for (const std::string& path : asset_->pagePaths) {
        if (!pages_.emplace_back(TextureCache::instance().addImage(path))) {
            return false;
        }
    }
    pose_ = std::make_unique<Pose>(asset_->data);
    // Folds both factors into the one that `draw` applies: a scale of 0.5 and a `unitsPerPoint` of
    // 2 give 1. `skeletonSize` leaves the caller's scale out.
    magnification_ = scale * asset_->data.unitsPerPoint;
    return true;
}

Size SkeletonAnimation::skeletonSize() const {
    return asset_->data.size * asset_->data.unitsPerPoint;
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    const Index index = findOrLog(asset_->data.skins, name, "skin", *asset_);
    if (index == None) {
        return false;
    }
    skin_ = index;
    return true;
}

const std::string& SkeletonAnimation::skinName() const {
    return asset_->data.skins[skin_].name;
}

std::vector<std::string_view> SkeletonAnimation::skinNames() const {
    std::vector<std::string_view> names;
    for (const skeleton::Skin& skin : asset_->data.skins) {
        names.emplace_back(skin.name);
    }
    return names;
}

bool SkeletonAnimation::setAnimation(std::string_view name, Repeat repeat) {
    const Index index = findOrLog(asset_->data.animations, name, "animation", *asset_);
    if (index == None) {
        return false;
    }
    // Points into the asset's own list, so it is valid only while `asset_` keeps that asset.
    animation_ = &asset_->data.animations[index];
    repeat_ = repeat;
    // Leaves `Stopped`, so `update` advances again after an earlier animation has ended. Setting
    // the same animation again also restarts it.
    progress_ = Progress::Fresh;
    time_ = 0;
    return true;
}

std::string_view SkeletonAnimation::animationName() const {
    return animation_ ? animation_->name : std::string_view();
}

float SkeletonAnimation::animationDuration() const {
    return animation_ ? animation_->duration : 0;
}

void SkeletonAnimation::onEnter() {
    // Not in `init`: a node that is removed and added again has lost its update.
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonAnimation::update(float frameTime) {
    if (progress_ == Progress::Stopped) {
        return;
    }
    progress_ = Progress::Playing;
    time_ += frameTime * timeScale_;
    const float duration = animation_->duration;
    if (time_ < duration) {
        return;
    }
    if (repeat_ == Repeat::Loop) {
        // Keeps the time beyond the end, so that loops do not drift: with a duration of 2, a time
        // of 2.25 becomes 0.25. A duration of zero would make `fmod` return NaN.
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
    } else {
        finish();
    }
}

void SkeletonAnimation::finish() {
    // Drops the overshoot, so the final pose is drawn from here on. Time and progress are set
    // before the listener runs, because a `setAnimation` from the listener would otherwise be
    // overwritten.
    time_ = animation_->duration;
    progress_ = Progress::Stopped;
    // The listener may replace itself, or let go of this node.
    const RefPtr<Node> self = this;
    if (const std::function<void()> listener = endListener_) {
        listener();
    }
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& toWorld) {
    const Vec2 scale{flippedX_ ? -magnification_ : magnification_, magnification_};
    // The right-hand transform applies first: a slot's own, then the magnification with its flip,
    // then the node's way to the world.
    const Transform skeletonToWorld = toWorld * Transform::compose({}, 0, scale);
    const Color4 nodeColor = displayedColor();
    for (const PosedSlot& slot : pose_->evaluate(skin_, animation_, time_)) {
        // `slot.region` counts within one skin's regions, so this lookup and `evaluate` must use
        // the same `skin_`.
        const AtlasRegion& region = asset_->regionsBySkin[skin_][slot.region];
        Texture* const page = pages_[region.page];
        const auto [red, green, blue, alpha] = slot.tint;
        const Color4 color = Color4F{red, green, blue, alpha}.toBytes() * nodeColor;
        renderer.addQuad(
            Quad::fromRect(region.box, textureCoordinates(region.pixels, *page), color),
            {page, slot.isAdditive ? BlendFunc::Additive : BlendFunc::Premultiplied},
            skeletonToWorld * slot.transform, globalZ());
    }
}

} // namespace engine
