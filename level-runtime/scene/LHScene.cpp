/*
 * Answers what nodes and games ask of a level: its layers, design coordinates, physics settings
 * and the data that nodes need as they load. The physics accessors forward to the game world node
 * without a null check, so they may be called only once that node exists. Unit conversions go to
 * LHUnits, and body data read from sheets is kept here by image path and frame name.
 */
#include "scene/LHScene.h"

#include "base/LHSharedFiles.h"
#include "base/LHUtils.h"
#include "physics/LHBox2dCollisionHandling.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"

using namespace engine;

namespace {

// Returns the first layer of the type and remembers it weakly. When the remembered layer has died
// the next call searches again, and a level without such a layer is searched on each call.
template <class Layer>
Layer* findLayer(const LHScene& scene, WeakPtr<Layer>& cache) {
    if (!cache) {
        const std::vector<Layer*> layers = scene.getChildrenOfType<Layer>();
        cache = layers.empty() ? nullptr : layers.front();
    }
    return cache;
}

} // namespace

LHScene* LHScene::createWithContentOfFile(const std::string& path) {
    auto* scene = make<LHScene>();
    return scene->initWithContentOfFile(path) ? scene : nullptr;
}

// Starts at the node itself and climbs, so the nearest level scene wins.
LHScene* LHScene::of(const Node* node) {
    for (; node; node = node->parent()) {
        if (const auto* scene = dynamic_cast<const LHScene*>(node)) {
            return const_cast<LHScene*>(scene);
        }
    }
    return nullptr;
}

// The constructor and destructor are defined here because the collision handling in its unique_ptr
// must be a complete type, and the header only declares it.
LHScene::LHScene() = default;

LHScene::~LHScene() = default;

LHGameWorldNode* LHScene::getGameWorldNode() const {
    return findLayer(*this, gameWorldNode_);
}

LHUINode* LHScene::getUINode() const {
    return findLayer(*this, uiNode_);
}

LHBackUINode* LHScene::getBackUINode() const {
    return findLayer(*this, backUINode_);
}

bool LHScene::isTopLevel(const Node& node) const {
    const Node* parent = node.parent();
    // A node that has no parent yet also counts as top level.
    return !parent || parent == this || dynamic_cast<const LHLayerNode*>(parent);
}

// Flips y, since units run down from the top and points run up. In a 480 x 320 design with offset
// (44, 0), units (0.25, 0.25) lie at (120, 80) from the top left and become (164, 240).
Vec2 LHScene::pointFromDesignUnits(Vec2 units) const {
    const Vec2 fromTopLeft = designResolutionSize_.pointAt(units);
    return designOffset_ + Vec2{fromTopLeft.x, designResolutionSize_.height - fromTopLeft.y};
}

std::string LHScene::getCurrentDeviceSuffix() const {
    const LHDevice* device = LHDevice::currentDeviceFromArray(devices_);
    return device ? device->suffix : std::string();
}

b2World* LHScene::getBox2dWorld() const {
    return getGameWorldNode()->getBox2dWorld();
}

Vec2 LHScene::getGlobalGravity() const {
    return getGameWorldNode()->getGravity();
}

void LHScene::setGlobalGravity(Vec2 gravity) {
    getGameWorldNode()->setGravity(gravity);
}

void LHScene::setBox2dFixedTimeStep(float seconds) {
    // At 0 the loop in LHGameWorldNode::step would subtract nothing from its accumulator and never
    // end. The comparison turns away NaN as well.
    if (seconds > 0) {
        getGameWorldNode()->stepSettings().fixedTimeStep = seconds;
    }
}

void LHScene::setBox2dMinimumTimeStep(float seconds) {
    getGameWorldNode()->stepSettings().minimumTimeStep = seconds;
}

void LHScene::setBox2dVelocityIterations(int count) {
    getGameWorldNode()->stepSettings().velocityIterations = count;
}

void LHScene::setBox2dPositionIterations(int count) {
    getGameWorldNode()->stepSettings().positionIterations = count;
}

float LHScene::getPtm() {
    return LHUnits::PointsPerMeter;
}

b2Vec2 LHScene::metersFromPoint(Vec2 point) {
    return LHUnits::toMeters(point);
}

float LHScene::metersFromValue(float points) {
    return LHUnits::toMeters(points);
}

Vec2 LHScene::pointFromMeters(b2Vec2 meters) {
    return LHUnits::toPoints(meters);
}

float LHScene::valueFromMeters(float meters) {
    return LHUnits::toPoints(meters);
}

LHArray LHScene::tracedFixturesWithUUID(std::string_view uuid) const {
    return tracedFixtures_.arrayForKey(uuid);
}

LHDictionary LHScene::assetInfoForFile(const std::string& assetFileName) const {
    // The folder comes from the scene's name, which loading sets to the level's path. Renaming the
    // scene changes where assets are looked for.
    return LHSharedFiles::read(LHUtils::removeLastPathComponent(name()) + assetFileName + ".plist");
}

bool LHScene::hasEditorBodyInfoForImageFilePath(const std::string& imagePath) const {
    return editorBodyInfo_.contains(imagePath);
}

LHDictionary LHScene::getEditorBodyInfoForSpriteName(const std::string& spriteName,
                                                     const std::string& imagePath) const {
    const auto sheet = editorBodyInfo_.find(imagePath);
    if (sheet == editorBodyInfo_.end()) {
        return {};
    }
    const auto body = sheet->second.find(spriteName);
    return body == sheet->second.end() ? LHDictionary() : body->second;
}

void LHScene::setEditorBodyInfoForSpriteName(const std::string& spriteName,
                                             const std::string& imagePath,
                                             const LHDictionary& body) {
    // The sheet gets its entry even when the body does not exist. That is how
    // hasEditorBodyInfoForImageFilePath can report a sheet without bodies as read.
    BodiesByFrame& sheet = editorBodyInfo_[imagePath];
    if (body.exists()) {
        sheet.emplace(spriteName, body);
    }
}

LHScene::NodeCreator LHScene::createNodeObjectForSubclassWithName(const std::string&,
                                                                  const std::string&) {
    return nullptr;
}
