#pragma once

#include "animation/LHAnimationProperty.h"
#include "nodes/LHNodeProtocol.h"

/// A track whose key frames hold one `T` for each node, by UUID, and which blends between them.
/// For a node that a key frame does not list, the value is zero.
template <class T>
class LHBlendingProperty : public LHAnimationProperty {
protected:
    /// `valuesKey` is where a key frame keeps its values.
    LHBlendingProperty(LHAnimation& animation, std::string_view valuesKey)
        : LHAnimationProperty(animation), valuesKey_(valuesKey) {}

    std::unique_ptr<LHFrame> readFrame(const LHDictionary& description) const final;
    void apply(engine::Node& target, const LHFrameSpan& span) override;
    virtual void blend(engine::Node& target, T from, T to, float progress) const = 0;

private:
    std::string_view valuesKey_;
};

/// Points, y down: from the design area's top left corner, or from the centre of a parent node.
class LHPositionProperty : public LHBlendingProperty<engine::Vec2> {
public:
    explicit LHPositionProperty(LHAnimation& animation)
        : LHBlendingProperty(animation, "positions") {}

private:
    void blend(engine::Node& target, engine::Vec2 from, engine::Vec2 to,
               float progress) const final;
};

/// Degrees; the node turns the shorter way round.
class LHRotationProperty : public LHBlendingProperty<float> {
public:
    explicit LHRotationProperty(LHAnimation& animation)
        : LHBlendingProperty(animation, "rotations") {}

private:
    void blend(engine::Node& target, float from, float to, float progress) const final;
};

class LHScaleProperty : public LHBlendingProperty<engine::Vec2> {
public:
    explicit LHScaleProperty(LHAnimation& animation) : LHBlendingProperty(animation, "scales") {}

private:
    void blend(engine::Node& target, engine::Vec2 from, engine::Vec2 to,
               float progress) const final;
};

/// From 0 to 255.
class LHOpacityProperty : public LHBlendingProperty<float> {
public:
    explicit LHOpacityProperty(LHAnimation& animation)
        : LHBlendingProperty(animation, "opacities") {}

private:
    void blend(engine::Node& target, float from, float to, float progress) const final;
};

/// A `Plain` track for every descendant of the target, but for those with a subproperty.
template <class Plain>
class LHChildrenProperty : public Plain {
public:
    using Plain::Plain;

private:
    std::unique_ptr<LHAnimationProperty> newSubpropertyForNode() const final {
        return std::make_unique<Plain>(this->animation());
    }

    void apply(engine::Node& target, const LHFrameSpan& span) final {
        const LHNodeProtocol* root = LHNodeProtocol::LHGetNodeProtocol(&target);
        for (LHNodeProtocol* descendant : root->getChildrenOfType<LHNodeProtocol>()) {
            if (!this->hasSubpropertyForUUID(descendant->getUuid())) {
                Plain::apply(*LHNodeProtocol::LHGetNode(descendant), span);
            }
        }
    }
};

using LHChildrenPositionsProperty = LHChildrenProperty<LHPositionProperty>;
using LHChildrenRotationsProperty = LHChildrenProperty<LHRotationProperty>;
using LHChildrenScalesProperty = LHChildrenProperty<LHScaleProperty>;
using LHChildrenOpacitiesProperty = LHChildrenProperty<LHOpacityProperty>;

/// Changes a level sprite's picture, to a frame of a sheet that is loaded. While the animation runs
/// each key frame does so once a pass.
class LHSpriteFrameProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

private:
    std::unique_ptr<LHFrame> readFrame(const LHDictionary& description) const final;
    void apply(engine::Node& target, const LHFrameSpan& span) final;
};

/// Acts only through its subproperties, each a sprite-frame track.
class LHChildrenSpriteFramesProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

private:
    std::unique_ptr<LHAnimationProperty> newSubpropertyForNode() const final {
        return std::make_unique<LHSpriteFrameProperty>(animation());
    }
};

/// Level files may hold this track, but it changes nothing.
using LHCameraActivateProperty = LHAnimationProperty;
