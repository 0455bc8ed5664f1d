/*
 * Turns the JSON of a skeleton's animations into tracks of keys and into clips that play other
 * animations. Names are declared up front, so that a clip can refer to an animation further on in
 * the file, and reading one animation first reads those it plays, whose durations it needs. A
 * layer count for each animation both marks it as read and limits how much work posing it can
 * take.
 */
#include "skeleton/data/AnimationReading.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

constexpr float Forever = std::numeric_limits<float>::infinity();
// Animations that play one another stay at 0 layers while they are being read, so the depth climbs
// from 0 to 9 and the recursion ends there.
constexpr int DeepestClip = 8;
/// Bounds the work of one pose, which clips of clips could otherwise multiply without limit.
constexpr std::size_t MostLayers = 4096;

// The numbers of values leave out a key's time and its ease.
struct ChannelForm {
    std::string name;
    Channel channel;
    std::size_t fewestValues;
    std::size_t mostValues;
};

const std::vector<ChannelForm> ChannelForms = {
    {"move", Channel::Move, 2, 2},   {"turn", Channel::Turn, 1, 1},
    {"scale", Channel::Scale, 1, 2}, {"color", Channel::Color, 1, 1},
    {"alpha", Channel::Alpha, 1, 1}, {"region", Channel::Region, 1, 1},
};

class AnimationReader {
public:
    // Creates every entry before any is read: `readAnimation` holds a reference into this list
    // while it recurses, and growing the list then could leave it dangling.
    AnimationReader(const Json& sources, SkeletonData& skeleton)
        : sources_(sources), skeleton_(skeleton), layers_(sources.size()) {
        for (const auto& entry : sources.items()) {
            skeleton_.animations.emplace_back().name = entry.key();
        }
    }

    /// Reads an animation unless that has been done, and on the way those it plays.
    void read(Index index, int depth) {
        if (depth > DeepestClip) {
            reject("clips play one another without end");
        }
        if (layers_[index] == 0) {
            const std::string& name = skeleton_.animations[index].name;
            within(name, [&] { readAnimation(section(sources_, name.c_str()), index, depth); });
        }
    }

private:
    void readAnimation(const Json& source, Index index, int depth) {
        Animation& animation = skeleton_.animations[index];
        for (const auto& entry : source.items()) {
            if (entry.key() == "play") {
                for (const Json& clip : entry.value()) {
                    animation.clips.push_back(readClip(clip, depth));
                }
            } else if (entry.key() != "duration") {
                const Index bone = requireIndex(skeleton_.bones, entry.key(), "bone or slot");
                within(entry.key(), [&] { readTracks(entry.value(), bone, animation); });
            }
        }
        // The fallback looks at the clips and tracks, so this has to come after the loop.
        animation.duration = readNumber(source, "duration", naturalDuration(animation));
        if (animation.duration < 0) {
            reject("the duration is negative");
        }
        // Set last, as a count above 0 tells `read` to skip this animation.
        layers_[index] = countLayers(animation);
    }

    Clip readClip(const Json& source, int depth) {
        if (source.is_string()) {
            return readClip({{"clip", source}}, depth);
        }
        expectKeys(source, {"clip", "at", "repeat", "until", "speed", "hold"});
        Clip clip;
        clip.animation = requireIndex(skeleton_.animations, source.at("clip"), "animation");
        // The end worked out below needs the played animation's duration, which is known only once
        // that animation has been read.
        read(clip.animation, depth + 1);
        clip.start = readNumber(source, "at", 0);
        clip.speed = readNumber(source, "speed", 1);
        clip.holds = source.value("hold", false);
        if (clip.speed <= 0) {
            reject("a clip's speed must be above 0");
        }
        clip.end = readNumber(source, "until", Forever);
        // Only `true` repeats without end; a missing "repeat" counts as 1. An animation of 2
        // seconds at speed 0.5 takes 4, so with "at" 1 and "repeat" 3 the clip ends at 1 + 4 * 3 =
        // 13, or at "until" if that is earlier.
        if (source.value("repeat", Json()) != true) {
            const float once = skeleton_.animations[clip.animation].duration / clip.speed;
            clip.end = std::min(clip.end, clip.start + once * readNumber(source, "repeat", 1));
        }
        return clip;
    }

    void readTracks(const Json& source, Index bone, Animation& animation) {
        for (const auto& [name, keys] : source.items()) {
            const ChannelForm& form = ChannelForms[requireIndex(ChannelForms, name, "track")];
            if (form.channel == Channel::Region && !skeleton_.bones[bone].isSlot) {
                reject("only a slot can show a region");
            }
            Track track{bone, form.channel, {}};
            for (const Json& key : keys) {
                track.keys.push_back(readKey(key, form));
            }
            // Equal times are allowed and make the value jump. Posing relies on both rules: it
            // takes the first and last key without a check and searches the keys by time.
            if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
                reject(inQuotes(name) + " needs keys, in order of time");
            }
            animation.tracks.push_back(std::move(track));
        }
    }

    Key readKey(const Json& source, const ChannelForm& form) {
        const std::size_t size = source.is_array() ? source.size() : 0;
        // A key is a time, its values and perhaps an ease. A string counts as an ease only from
        // the third place on, so [0.5, "#ff0000"] keeps its string as the value, while [0.5, 10,
        // 20, "out"] has two values and an ease.
        const bool namesEasing = size > 2 && source.back().is_string();
        const std::size_t values = size == 0 ? 0 : size - (namesEasing ? 2 : 1);
        if (values < form.fewestValues || values > form.mostValues) {
            reject(source.dump() + " is not a " + form.name + " key");
        }
        Key key;
        key.time = readNumber(source[0]);
        if (namesEasing) {
            const auto easing = findEasing(source.back().get<std::string>());
            if (!easing) {
                reject("unknown ease " + source.back().dump());
            }
            key.easing = *easing;
        }
        if (form.channel == Channel::Region) {
            key.region = readRegion(source[1], skeleton_.regions);
        } else if (form.channel == Channel::Color) {
            key.value = readColor(source[1]);
        } else {
            // `source[values]` is the last value: a single scale of 2 becomes 2 and 2, while a
            // pair keeps its two parts.
            key.value = {readNumber(source[1]), readNumber(source[values]), 0};
        }
        return key;
    }

    /// Until the last key or clip; an endless clip counts as playing once.
    float naturalDuration(const Animation& animation) const {
        float duration = 0;
        for (const Track& track : animation.tracks) {
            duration = std::max(duration, track.keys.back().time);
        }
        for (const Clip& clip : animation.clips) {
            // An endless clip that starts at 1 and plays 2 seconds at speed 2 counts until 1 + 2 /
            // 2 = 2.
            const float once = skeleton_.animations[clip.animation].duration / clip.speed;
            duration = std::max(duration, clip.end == Forever ? clip.start + once : clip.end);
        }
        return duration;
    }

    // Counts the animation itself plus the layers of its clips, once for each use: one that plays
    // a clipless animation twice has 3, and one that plays that twice has 7.
    std::size_t countLayers(const Animation& animation) const {
        std::size_t layers = 1;
        for (const Clip& clip : animation.clips) {
            layers += layers_[clip.animation];
        }
        if (layers > MostLayers) {
            reject("too many clips");
        }
        return layers;
    }

    const Json& sources_;
    SkeletonData& skeleton_;
    std::vector<std::size_t> layers_; ///< For each animation; 0 until it has been read.
};

} // namespace

void readAnimations(const Json& animations, SkeletonData& skeleton) {
    AnimationReader reader(animations, skeleton);
    // Animations already read as a clip of an earlier one are skipped by `read`.
    for (Index index = 0; index < animations.size(); ++index) {
        reader.read(index, 0);
    }
}

} // namespace engine::skeleton
