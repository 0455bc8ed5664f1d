/*
 * Turns the span between two key frames into a change of one node. The blending tracks share a
 * single `apply`, which looks up both values under the target's UUID and passes them to the
 * track's own `blend`. The sprite-frame track has nothing to blend, so it acts on the span's first
 * frame alone.
 */
#include "animation/LHAnimationProperties.h"

#include "base/LHUtils.h"
#include "nodes/LHSprite.h"

using namespace engine;

namespace {

/// In double precision, so that a slow move far from the origin stays smooth.
float mixPrecisely(double from, double to, double progress) {
    return static_cast<float>(from + progress * (to - from));
}

} // namespace

template <class Frame, class T>
void LHBlendingProperty<Frame, T>::apply(Node& target, const LHFrameSpan& span) {
    const std::string& uuid = LHNodeProtocol::LHGetNodeProtocol(&target)->getUuid();
    const auto valueIn = [&uuid](LHFrame& frame) {
        return static_cast<Frame&>(frame).valueForUUID(uuid);
    };
    blend(target, valueIn(span.begin), valueIn(span.end), span.progress);
}

// The body of `apply` is visible only in this source, so each pair of frame and value that a track
// derives from needs its instantiation here, or linking fails.
template class LHBlendingProperty<LHPositionFrame, Vec2>;
template class LHBlendingProperty<LHRotationFrame, float>;
template class LHBlendingProperty<LHScaleFrame, Size>;
template class LHBlendingProperty<LHOpacityFrame, float>;

void LHPositionProperty::blend(Node& target, Vec2 from, Vec2 to, float progress) const {
    // Key frames count y downwards, while `convertFramePosition` takes it upwards, hence the
    // minus: from y 100 to 200 at progress 0.25 the blend is 125, passed on as -125.
    const Vec2 point{mixPrecisely(from.x, to.x, progress), -mixPrecisely(from.y, to.y, progress)};
    target.setPosition(animation().convertFramePosition(point, target));
}

void LHRotationProperty::blend(Node& target, float from, float to, float progress) const {
    target.setRotation(LHUtils::blendAngles(from, to, progress));
}

void LHScaleProperty::blend(Node& target, Size from, Size to, float progress) const {
    target.setScaleXY(mix(Vec2{from.width, from.height}, Vec2{to.width, to.height}, progress));
}

void LHOpacityProperty::blend(Node& target, float from, float to, float progress) const {
    target.setOpacity(LHUtils::truncateToByte(mix(from, to, progress)));
}

LHFrame* LHSpriteFrameProperty::readFrame(const LHDictionary& description) {
    return LHSpriteFrame::createWithDictionary(description, this);
}

void LHSpriteFrameProperty::apply(Node& target, const LHFrameSpan& span) {
    auto& frame = static_cast<LHSpriteFrame&>(span.begin);
    // With the clock stopped, the picture is set at every call and the mark stays as it was.
    if (animation().animating()) {
        if (frame.wasShot()) {
            return;
        }
        frame.setWasShot(true);
    }
    if (auto* sprite = dynamic_cast<LHSprite*>(&target)) {
        sprite->setFrameNamed(frame.spriteFrameName());
    }
}
