#include "animation/LHAnimationProperties.h"

#include "base/LHUtils.h"
#include "nodes/LHSprite.h"

using namespace engine;

namespace {

template <class T>
class LHValuesFrame : public LHFrame {
public:
    LHValuesFrame(const LHDictionary& description, std::string_view valuesKey)
        : LHFrame(description) {
        const LHDictionary values = description.dictForKey(valuesKey);
        for (const std::string& uuid : values.keys()) {
            if constexpr (std::is_same_v<T, Vec2>) {
                values_.emplace(uuid, values.pointForKey(uuid));
            } else {
                values_.emplace(uuid, values.floatForKey(uuid));
            }
        }
    }

    T valueForUUID(const std::string& uuid) const {
        const auto found = values_.find(uuid);
        return found == values_.end() ? T() : found->second;
    }

private:
    std::map<std::string, T> values_;
};

struct LHSpriteFrame : LHFrame {
    explicit LHSpriteFrame(const LHDictionary& description)
        : LHFrame(description), spriteFrameName(description.stringForKey("spriteSheetName")) {}

    std::string spriteFrameName;
};

/// In double precision, so that a slow move far from the origin stays smooth.
float mixPrecisely(double from, double to, double progress) {
    return static_cast<float>(from + progress * (to - from));
}

} // namespace

template <class T>
std::unique_ptr<LHFrame> LHBlendingProperty<T>::readFrame(const LHDictionary& description) const {
    return std::make_unique<LHValuesFrame<T>>(description, valuesKey_);
}

template <class T>
void LHBlendingProperty<T>::apply(Node& target, const LHFrameSpan& span) {
    const std::string& uuid = LHNodeProtocol::LHGetNodeProtocol(&target)->getUuid();
    const auto valueIn = [&uuid](const LHFrame& frame) {
        return static_cast<const LHValuesFrame<T>&>(frame).valueForUUID(uuid);
    };
    blend(target, valueIn(span.begin), valueIn(span.end), span.progress);
}

template class LHBlendingProperty<float>;
template class LHBlendingProperty<Vec2>;

void LHPositionProperty::blend(Node& target, Vec2 from, Vec2 to, float progress) const {
    const Vec2 point{mixPrecisely(from.x, to.x, progress), -mixPrecisely(from.y, to.y, progress)};
    target.setPosition(animation().convertFramePosition(point, target));
}

void LHRotationProperty::blend(Node& target, float from, float to, float progress) const {
    target.setRotation(LHUtils::blendAngles(from, to, progress));
}

void LHScaleProperty::blend(Node& target, Vec2 from, Vec2 to, float progress) const {
    target.setScaleXY(mix(from, to, progress));
}

void LHOpacityProperty::blend(Node& target, float from, float to, float progress) const {
    target.setOpacity(LHUtils::truncateToByte(mix(from, to, progress)));
}

std::unique_ptr<LHFrame> LHSpriteFrameProperty::readFrame(const LHDictionary& description) const {
    return std::make_unique<LHSpriteFrame>(description);
}

void LHSpriteFrameProperty::apply(Node& target, const LHFrameSpan& span) {
    auto& frame = static_cast<LHSpriteFrame&>(span.begin);
    if (animation().animating()) {
        if (frame.wasShot()) {
            return;
        }
        frame.setWasShot(true);
    }
    if (auto* sprite = dynamic_cast<LHSprite*>(&target)) {
        sprite->setFrameNamed(frame.spriteFrameName);
    }
}
