#pragma once

#include "base/LHDictionary.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class LHAnimationProperty;

/// A key frame of a track, which holds it. This base has nothing but its index, as the key frames
/// of a camera's activation track; subclasses hold values. Each kind is made by its
/// `createWithDictionary`, held by the release pool until a track takes it.
class LHFrame : public engine::Ref {
public:
    static LHFrame* createWithDictionary(const LHDictionary& description,
                                         LHAnimationProperty* property) {
        return engine::make<LHFrame>(description, property);
    }
    LHFrame(const LHDictionary& description, LHAnimationProperty* property)
        : frameIndex_(description.intForKey("frameIndex")), property_(property) {}

    int frameIndex() const { return frameIndex_; }
    /// The track that holds it.
    LHAnimationProperty* property() const { return property_; }

    /// For a frame that acts once a pass: whether it has done so.
    bool wasShot() const { return wasShot_; }
    void setWasShot(bool wasShot) { wasShot_ = wasShot; }

private:
    int frameIndex_;
    bool wasShot_ = false;
    LHAnimationProperty* property_;
};

/// A key frame with one `T` for each node, by UUID. `Kind` names the dictionary of values with
/// `ValuesKey` and the way each value is read with `Read`.
template <class Kind, class T>
class LHValuesFrame : public LHFrame {
public:
    using Reader = T (LHDictionary::*)(std::string_view) const;

    static Kind* createWithDictionary(const LHDictionary& description,
                                      LHAnimationProperty* property) {
        return engine::make<Kind>(description, property);
    }
    LHValuesFrame(const LHDictionary& description, LHAnimationProperty* property)
        : LHFrame(description, property) {
        const LHDictionary values = description.dictForKey(Kind::ValuesKey);
        for (const std::string& uuid : values.keys()) {
            values_.emplace(uuid, std::invoke(Kind::Read, values, uuid));
        }
    }

    /// Zero for a node that the frame does not list, which it lists with zero from then on.
    T valueForUUID(const std::string& uuid) { return values_[uuid]; }

private:
    std::map<std::string, T> values_;
};

/// Points, y down, from the design area's top left corner or from the centre of a parent node.
class LHPositionFrame : public LHValuesFrame<LHPositionFrame, engine::Vec2> {
public:
    static constexpr std::string_view ValuesKey = "positions";
    static constexpr Reader Read = &LHDictionary::pointForKey;
    using LHValuesFrame::LHValuesFrame;

    engine::Vec2 positionForUUID(const std::string& uuid) { return valueForUUID(uuid); }
};

/// Degrees.
class LHRotationFrame : public LHValuesFrame<LHRotationFrame, float> {
public:
    static constexpr std::string_view ValuesKey = "rotations";
    static constexpr Reader Read = &LHDictionary::floatForKey;
    using LHValuesFrame::LHValuesFrame;

    float rotationForUUID(const std::string& uuid) { return valueForUUID(uuid); }
};

/// The width is the x scale, the height the y scale.
class LHScaleFrame : public LHValuesFrame<LHScaleFrame, engine::Size> {
public:
    static constexpr std::string_view ValuesKey = "scales";
    static constexpr Reader Read = &LHDictionary::sizeForKey;
    using LHValuesFrame::LHValuesFrame;

    engine::Size scaleForUUID(const std::string& uuid) { return valueForUUID(uuid); }
};

/// From 0 to 255.
class LHOpacityFrame : public LHValuesFrame<LHOpacityFrame, float> {
public:
    static constexpr std::string_view ValuesKey = "opacities";
    static constexpr Reader Read = &LHDictionary::floatForKey;
    using LHValuesFrame::LHValuesFrame;

    float opacityForUUID(const std::string& uuid) { return valueForUUID(uuid); }
};

/// The picture of a level sprite: a frame of a sheet that is loaded.
class LHSpriteFrame : public LHFrame {
public:
    static LHSpriteFrame* createWithDictionary(const LHDictionary& description,
                                               LHAnimationProperty* property) {
        return engine::make<LHSpriteFrame>(description, property);
    }
    LHSpriteFrame(const LHDictionary& description, LHAnimationProperty* property)
        : LHFrame(description, property),
          spriteFrameName_(description.stringForKey("spriteSheetName")) {}

    const std::string& spriteFrameName() const { return spriteFrameName_; }

private:
    std::string spriteFrameName_;
};

/// The key frames round a moment. After the last key frame both are that one.
struct LHFrameSpan {
    LHFrame& begin;
    LHFrame& end;
    /// From 0 at `begin` towards 1 at `end`.
    float progress;
};
