#pragma once

#include "animation/LHAnimationProperty.h"
#include "nodes/LHNodeProtocol.h"

/// A track whose key frames, of the class `Frame`, hold one `T` for each node, by UUID, and which
/// blends between them. For a node that a key frame does not list, the value is zero.
template <class Frame, class T>
class LHBlendingProperty : public LHAnimationProperty {
protected:
    using LHAnimationProperty::LHAnimationProperty;

    LHFrame* readFrame(const LHDictionary& description) final {
        return Frame::createWithDictionary(description, this);
    }
    void apply(engine::Node& target, const LHFrameSpan& span) override;
    virtual void blend(engine::Node& target, T from, T to, float progress) const = 0;
};

/// Points, y down: from the design area's top left corner, or from the centre of a parent node.
class LHPositionProperty : public LHBlendingProperty<LHPositionFrame, engine::Vec2> {
public:
    using LHBlendingProperty::LHBlendingProperty;

private:
    void blend(engine::Node& target, engine::Vec2 from, engine::Vec2 to,
               float progress) const final;
};

/// Degrees; the node turns the shorter way round.
class LHRotationProperty : public LHBlendingProperty<LHRotationFrame, float> {
public:
    using LHBlendingProperty::LHBlendingProperty;

private:
    void blend(engine::Node& target, float from, float to, float progress) const final;
};

class LHScaleProperty : public LHBlendingProperty<LHScaleFrame, engine::Size> {
public:
    using LHBlendingProperty::LHBlendingProperty;

private:
    void blend(engine::Node& target, engine::Size from, engine::Size to,
               float progress) const final;
};

/// From 0 to 255.
class LHOpacityProperty : public LHBlendingProperty<LHOpacityFrame, float> {
public:
    using LHBlendingProperty::LHBlendingProperty;

private:
    void blend(engine::Node& target, float from, float to, float progress) const final;
};

/// An empty `Track` for one node, as children tracks make them for subproperties.
template <class Track>
LHAnimationProperty* makeSubproperty(LHAnimation& animation, LHNodeAnimationProtocol* node) {
    auto* subproperty = engine::make<Track>(animation);
    subproperty->setSubpropertyNode(node);
    return subproperty;
}

/// A `Plain` track for every descendant of the target, but for those with a subproperty.
template <class Plain>
class LHChildrenProperty : public Plain {
public:
    using Plain::Plain;

    bool canHaveSubproperties() const final { return true; }

    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) final {
        return makeSubproperty<Plain>(this->animation(), node);
    }

private:
    void apply(engine::Node& target, const LHFrameSpan& span) final {
        const LHNodeProtocol* root = LHNodeProtocol::LHGetNodeProtocol(&target);
        for (LHNodeProtocol* descendant : root->getChildrenOfType<LHNodeProtocol>()) {
            if (!this->subpropertyForUUID(descendant->getUuid())) {
                Plain::apply(*LHNodeProtocol::LHGetNode(descendant), span);
            }
        }
    }
};

using LHChildrenPositionsProperty = LHChildrenProperty<LHPositionProperty>;
using LHChildrenRotationsProperty = LHChildrenProperty<LHRotationProperty>;
using LHChildrenScalesProperty = LHChildrenProperty<LHScaleProperty>;
using LHChildrenOpacitiesProperty = LHChildrenProperty<LHOpacityProperty>;

/// Changes a level sprite's picture. While the animation runs each key frame does so once a pass.
class LHSpriteFrameProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

private:
    LHFrame* readFrame(const LHDictionary& description) final;
    void apply(engine::Node& target, const LHFrameSpan& span) final;
};

/// Acts only through its subproperties, each a sprite-frame track.
class LHChildrenSpriteFramesProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

    bool canHaveSubproperties() const final { return true; }

    LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node) final {
        return makeSubproperty<LHSpriteFrameProperty>(animation(), node);
    }
};

/// Level files may hold this track, whose key frames change nothing.
class LHCameraActivateProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

private:
    LHFrame* readFrame(const LHDictionary& description) final {
        return LHFrame::createWithDictionary(description, this);
    }
};
