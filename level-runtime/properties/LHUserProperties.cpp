/*
 * Makes a property object from its class name and fills it from a level's dictionary.
 * `customClassInstanceWithName` searches a constant table that pairs each name with a function
 * that constructs the class. The new object holds only its defaults until
 * `setPropertiesFromDictionary` is called on it, which reads the values key by key.
 */
#include "properties/LHUserProperties.h"

#include <algorithm>

namespace {

struct PropertyClass {
    std::string_view name;
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // `constexpr`.
    std::unique_ptr<LHUserPropertyProtocol> (*customClassInstanceWithNode)(engine::Node* node);
};

template <class Property>
constexpr PropertyClass classOf() {
    // The key is the same `ClassName` that `getClassName` returns, so an object's own name finds
    // its class again.
    return {Property::ClassName, [](engine::Node* node) -> std::unique_ptr<LHUserPropertyProtocol> {
                return std::make_unique<Property>(node);
            }};
}

// A class can be made by name only if it is listed here. The order does not matter, as the names
// all differ.
constexpr PropertyClass PropertyClasses[] = {
    classOf<LHBubbleInfo>(),
    classOf<LHKeyInfo>(),
    classOf<LHKeyForPlatformInfo>(),
    classOf<LHSpinnerInfo>(),
    classOf<LHWheelInfo>(),
    classOf<LHHoleInfo>(),
    classOf<LHPlatformInfo>(),
    classOf<LHBodyGravityScaleInfo>(),
    classOf<LHBodyTypeInfo>(),
    classOf<LHFixtureFrictionInfo>(),
    classOf<LHFixtureRestitutionInfo>(),
    classOf<LHFixtureDensityInfo>(),
    classOf<LHHintEventInfo>(),
    classOf<LHTouchInfo>(),
};

} // namespace

std::unique_ptr<LHUserPropertyProtocol>
LHUserCustomPropertiesManager::customClassInstanceWithName(std::string_view name,
                                                           engine::Node* node) {
    // The match is exact and heeds case: "LHKeyInfo" is found, while "lhkeyinfo" gives null.
    const PropertyClass* found = std::ranges::find(PropertyClasses, name, &PropertyClass::name);
    return found == std::end(PropertyClasses) ? nullptr : found->customClassInstanceWithNode(node);
}

void LHBubbleInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    // The keys belong to the level format, so renaming a field must not change its key.
    read(info, "ignoreHorizontal", ignoreHorizontal);
    read(info, "affectedGravityScale", affectedGravityScale);
}

void LHKeyInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    // Only the reference is read here. `getObject1` resolves it on each call.
    read(info, "object1", object1);
    read(info, "object2", object2);
}

void LHKeyForPlatformInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "platform", platform);
    read(info, "deltaX", deltaX);
    read(info, "deltaY", deltaY);
    read(info, "loop", loop);
    read(info, "duration", duration);
}

void LHSpinnerInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "angularImpulse", angularImpulse);
    read(info, "delta", delta);
}

void LHWheelInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "angularVelocity", angularVelocity);
    read(info, "spin", spin);
}

void LHHoleInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "connectedHole", connectedHole);
}

void LHPlatformInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "source", source);
    read(info, "destination", destination);
    read(info, "duration", duration);
    read(info, "loop", loop);
}

void LHBodyGravityScaleInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "gravityScale", gravityScale);
}

void LHBodyTypeInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "dynamic", dynamic);
}

void LHFixtureFrictionInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "friction", friction);
}

void LHFixtureRestitutionInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "restitution", restitution);
}

void LHFixtureDensityInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "density", density);
}

void LHHintEventInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    // A fraction is kept, so a hint of order 1.5 can lie between 1 and 2.
    read(info, "order", order);
    read(info, "delay", delay);
}

void LHTouchInfo::setPropertiesFromDictionary(const LHDictionary& info) {
    read(info, "radiusRatio", radiusRatio);
}
