#pragma once

#include "properties/LHUserPropertyProtocol.h"

// The game's rules as level files carry them. The properties only hold data: none of them changes
// its node.

/// Gives a property class the name in its `ClassName`.
template <class Property>
class LHUserProperty : public LHUserPropertyProtocol {
public:
    using LHUserPropertyProtocol::LHUserPropertyProtocol;

    std::string getClassName() const final { return Property::ClassName; }
};

/// What a bubble does to the animal that it takes; on the bubble's asset.
struct LHBubbleInfo : LHUserProperty<LHBubbleInfo> {
    static constexpr const char* ClassName = "LHBubbleInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    bool ignoreHorizontal = false;
    float affectedGravityScale = 0;
};

/// The two objects that a key sets going.
struct LHKeyInfo : LHUserProperty<LHKeyInfo> {
    static constexpr const char* ClassName = "LHKeyInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    engine::Node* getObject1() const { return resolve(object1); }
    engine::Node* getObject2() const { return resolve(object2); }

    LHNodeReference object1;
    LHNodeReference object2;
};

/// The platform that a key starts, and how far it moves, in points. A `loop` of 0 is endless.
struct LHKeyForPlatformInfo : LHUserProperty<LHKeyForPlatformInfo> {
    static constexpr const char* ClassName = "LHKeyForPlatformInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    engine::Node* getPlatform() const { return resolve(platform); }

    LHNodeReference platform;
    float deltaX = 0;
    float deltaY = 0;
    float loop = 0;
    float duration = 0;
};

/// The impulse that a spinner gives an animal in every step, for `delta` seconds.
struct LHSpinnerInfo : LHUserProperty<LHSpinnerInfo> {
    static constexpr const char* ClassName = "LHSpinnerInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float angularImpulse = 0;
    float delta = 0;
};

/// How fast a wheel turns, in radians per second, and whether it is switched on.
struct LHWheelInfo : LHUserProperty<LHWheelInfo> {
    static constexpr const char* ClassName = "LHWheelInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float angularVelocity = 0;
    bool spin = false;
};

/// The hole that a magic hole leads to; on the hole's asset.
struct LHHoleInfo : LHUserProperty<LHHoleInfo> {
    static constexpr const char* ClassName = "LHHoleInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    engine::Node* getConnectedHole() const { return resolve(connectedHole); }

    LHNodeReference connectedHole;
};

/// The markers that a platform travels between. `loop` counts legs; 0 is endless.
struct LHPlatformInfo : LHUserProperty<LHPlatformInfo> {
    static constexpr const char* ClassName = "LHPlatformInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    engine::Node* getSource() const { return resolve(source); }
    engine::Node* getDestination() const { return resolve(destination); }

    LHNodeReference source;
    LHNodeReference destination;
    float duration = 0;
    float loop = 0;
};

/// The gravity scale for the bodies of a subtree.
struct LHBodyGravityScaleInfo : LHUserProperty<LHBodyGravityScaleInfo> {
    static constexpr const char* ClassName = "LHBodyGravityScaleInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float gravityScale = 0;
};

/// The type for the bodies of a subtree.
struct LHBodyTypeInfo : LHUserProperty<LHBodyTypeInfo> {
    static constexpr const char* ClassName = "LHBodyTypeInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    bool dynamic = false;
};

/// The friction for the fixtures of a subtree.
struct LHFixtureFrictionInfo : LHUserProperty<LHFixtureFrictionInfo> {
    static constexpr const char* ClassName = "LHFixtureFrictionInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float friction = 0;
};

/// The restitution for the fixtures of a subtree.
struct LHFixtureRestitutionInfo : LHUserProperty<LHFixtureRestitutionInfo> {
    static constexpr const char* ClassName = "LHFixtureRestitutionInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float restitution = 0;
};

/// The density for the fixtures of a subtree.
struct LHFixtureDensityInfo : LHUserProperty<LHFixtureDensityInfo> {
    static constexpr const char* ClassName = "LHFixtureDensityInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float density = 0;
};

/// A node's place in a sequence of hints.
struct LHHintEventInfo : LHUserProperty<LHHintEventInfo> {
    static constexpr const char* ClassName = "LHHintEventInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float order = 0;
    float delay = 0;
};

/// A factor on the radius in which a node takes touches.
struct LHTouchInfo : LHUserProperty<LHTouchInfo> {
    static constexpr const char* ClassName = "LHTouchInfo";
    using LHUserProperty::LHUserProperty;
    void setPropertiesFromDictionary(const LHDictionary& info) override;

    float radiusRatio = 0;
};
