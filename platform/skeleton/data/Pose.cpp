/*
 * Builds the picture of a skeleton in three steps: the rest states are copied, the animation and
 * its nested clips are laid over them, and the bones are placed from parents to children. Moves,
 * turns, scales and colours add to or multiply what they find, so clips and tracks combine; for
 * alpha and region the last one applied wins. The placed bones that have something to show are the
 * result.
 */
#include "skeleton/data/Pose.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {
namespace {

/// Times this close are one moment: sums of key times are not exact.
constexpr float Instant = 1e-4f;
constexpr std::size_t Alpha = 3;

std::array<float, 3> sample(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Outside the keys the nearest one holds. Between them `next` is later than `time` and
    // `previous` is not, so the divisor is above 0 even where two keys share a time.
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& previous = *std::prev(next);
    const float share = next->easing((time - previous.time) / (next->time - previous.time));
    std::array<float, 3> value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = std::lerp(previous.value[i], next->value[i], share);
    }
    return value;
}

void applyTrack(const Track& track, float time, BoneState& state) {
    const std::array<float, 3> value = sample(track.keys, time);
    switch (track.channel) {
    case Channel::Move:
        state.position += {value[0], value[1]};
        break;
    case Channel::Turn:
        state.turn += value[0];
        break;
    case Channel::Scale:
        state.scale.x *= value[0];
        state.scale.y *= value[1];
        break;
    case Channel::Color:
        // This stops after the three values, so alpha stays as it is.
        std::ranges::transform(value, state.tint, state.tint.begin(), std::multiplies());
        break;
    case Channel::Alpha:
        state.tint[Alpha] = value[0];
        break;
    case Channel::Region:
        // Before its first key a region track leaves the region alone; from then on the latest key
        // counts, without easing.
        if (const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
            next != track.keys.begin()) {
            state.region = std::prev(next)->region;
        }
        break;
    }
}

} // namespace

Pose::Pose(const SkeletonData& skeleton)
    : skeleton_(skeleton), states_(skeleton.bones.size()), placed_(skeleton.bones.size()) {}

const std::vector<PosedSlot>& Pose::evaluate(Index skin, const Animation* animation, float time) {
    std::ranges::transform(skeleton_.bones, states_.begin(), &Bone::rest);
    if (animation) {
        applyAnimation(*animation, time);
    }
    placeBones(skin);

    const std::vector<std::string>& symbols = skeleton_.skins[skin].symbols;
    visible_.clear();
    // The region is compared with `None` first, because `None` cannot index the symbols.
    std::ranges::copy_if(placed_, std::back_inserter(visible_), [&](const PosedSlot& slot) {
        return slot.region != None && slot.tint[Alpha] > 0 && !symbols[slot.region].empty();
    });
    return visible_;
}

void Pose::applyAnimation(const Animation& animation, float time) {
    // Clips go first, so that the animation's own tracks have the last word on alpha and region.
    for (const Clip& clip : animation.clips) {
        applyClip(clip, time, animation.duration);
    }
    for (const Track& track : animation.tracks) {
        applyTrack(track, time, states_[track.bone]);
    }
}

void Pose::applyClip(const Clip& clip, float time, float outerDuration) {
    // A clip that ends with its animation is part of that animation's last pose.
    const bool stays = clip.holds || clip.end > outerDuration - Instant;
    if (time < clip.start || (time >= clip.end && !stays)) {
        return;
    }
    const Animation& played = skeleton_.animations[clip.animation];
    const float elapsed = (std::min(time, clip.end) - clip.start) * clip.speed;
    const float inCycle = played.duration > 0 ? std::fmod(elapsed, played.duration) : 0;
    // Whole cycles leave a remainder of 0, which would show the first pose where the clip should
    // rest on its last. A 1-second animation repeated twice from 0 and held has, at time 2.5,
    // elapsed 2 and remainder 0, so it is posed at 1. At time 1 the clip is not over, and its
    // second cycle starts at 0.
    const bool isOver = time >= std::min(clip.end, outerDuration);
    const bool endedCycle = isOver && elapsed > Instant && inCycle < Instant;
    applyAnimation(played, endedCycle ? played.duration : inCycle);
}

void Pose::placeBones(Index skin) {
    static constexpr PosedSlot Origin{None, {}, {1, 1, 1, 1}, false};
    // Each transform and tint builds on the parent's from this same call, which this order has
    // already worked out.
    for (const Index index : skeleton_.parentsFirst) {
        const Bone& bone = skeleton_.bones[index];
        const BoneState& state = states_[index];
        const PosedSlot& parent = bone.parent == None ? Origin : placed_[bone.parent];
        PosedSlot& placed = placed_[index];
        const Transform local = Transform::compose(state.position, state.turn, state.scale);
        placed = {state.region, parent.transform * local, {}, bone.isAdditive};
        // In a skin that leaves the bone out, its tint stays all zero. The multiplication passes
        // that on to the bones below it, so `evaluate` drops the whole branch.
        if (bone.showsInSkin[skin]) {
            // Eases that overshoot can take a colour out of its range.
            std::ranges::transform(
                state.tint, parent.tint, placed.tint.begin(),
                [](float own, float inherited) { return std::clamp(own, 0.f, 1.f) * inherited; });
        }
    }
}

} // namespace engine::skeleton
