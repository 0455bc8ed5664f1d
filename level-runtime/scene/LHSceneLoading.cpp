/*
 * Builds the scene from a level's property list. Devices and stage come first, then the node tree,
 * and then what needs the game world node that the tree brings: gravity, boundaries, late loading
 * and collision handling. A missing file, device list or game world node prints an error and makes
 * loading fail, while absent boundaries or gravity are passed over. Rectangles in the file are in
 * design units and become points through the stage's size and offset.
 */
#include "base/LHUtils.h"
#include "engine/core/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "nodes/LHNode.h"
#include "physics/LHBox2dCollisionHandling.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

using namespace engine;

namespace {

LHDictionary readLevelFile(const std::string& path) {
    const std::string fullPath = FileSystem::instance().resolve(path);
    if (fullPath.empty()) {
        // The search found nothing, so the file would lie where it was asked for.
        LHUtils::printError(
            format("\nERROR: Could not load level file %s. The file located at %s doesn't exist.\n",
                   path.c_str(), path.c_str()));
        return {};
    }
    const LHDictionary level = readPropertyList(fullPath);
    if (!level.exists()) {
        LHUtils::printError(format("\nERROR: Could not load level file %s. The file located at %s "
                                   "does not appear to be valid.\n",
                                   path.c_str(), fullPath.c_str()));
    }
    return level;
}

} // namespace

bool LHScene::initWithContentOfFile(const std::string& path) {
    const LHDictionary level = readLevelFile(path);
    // Both failures leave before the loading flag is set, so it needs no reset here.
    if (!level.exists() || !loadDevices(level)) {
        return false;
    }
    // While this is set, the game world node ignores changes to its position and scale.
    loadingInProgress_ = true;
    // The stage must precede the rest: converting rectangles needs the design size and offset, and
    // nodes may ask for traced fixtures or for assets beside the level as they load.
    loadStage(level, path);
    loadGameWorldInfoFromDictionary(level);
    loadChildrenFromDictionary(level);

    LHGameWorldNode* world = getGameWorldNode();
    if (world) {
        loadGlobalGravityFromDictionary(level);
        loadPhysicsBoundariesFromDictionary(level);
        // Runs after the children and boundaries have been made, so a node's lateLoading can rely
        // on the bodies of others.
        performLateLoading();
        collisionHandling_ = std::make_unique<LHBox2dCollisionHandling>(*this, *world);
    } else {
        LHUtils::printError("\nERROR: Level doesn't contain a game world node.\n");
    }
    loadingInProgress_ = false;
    return world != nullptr;
}

bool LHScene::loadDevices(const LHDictionary& level) {
    for (const LHDictionary& entry : level.arrayForKey("devices").dictionaries()) {
        devices_.emplace_back(entry);
    }
    if (devices_.empty()) {
        LHUtils::printError("\nERROR: Level doesn't contain valid devices.\n");
    }
    return !devices_.empty();
}

void LHScene::loadStage(const LHDictionary& level, const std::string& path) {
    Director& director = Director::instance();
    designResolutionSize_ = level.sizeForKey("designResolution");
    // Half the difference in size: a 480 x 320 design in a 568 x 320 window gets (44, 0). A design
    // larger than the window gets a negative offset.
    designOffset_ = director.windowSize().center() - designResolutionSize_.center();
    tracedFixtures_ = level.dictForKey("tracedFixtures");

    loadGenericInfoFromDictionary(level);
    // Size and name are set after the generic info, so they hold whatever the level entry says.
    // The name must be the path, because assetInfoForFile takes the folder from it.
    setContentSize(director.windowSize());
    setName(path);
    director.renderer().setClearColor(
        Color4F::of(Color4::of(level.colorForKey("backgroundColor"))));
}

std::optional<Rect> LHScene::rectForThisScreen(const LHDictionary& rectsByScreen) const {
    const std::string screen = LHDevice::frameSizeKey();
    // The general rectangle is used only when this screen has no entry. An entry that is present
    // but empty gives no rectangle at all.
    const std::string key = rectsByScreen.has(screen) ? screen : "general";
    if (rectsByScreen.stringForKey(key).empty()) {
        return std::nullopt;
    }
    const Rect units = rectsByScreen.rectForKey(key);
    const Vec2 extent = designResolutionSize_.pointAt({units.size.width, units.size.height});
    // The negative height makes the rectangle reach down from its top. With a 480 x 320 design and
    // no offset, units (0, 0, 1, 1) give origin (0, 320) and size (480, -320), so the far edge is
    // at y 0.
    return Rect{pointFromDesignUnits(units.origin), {extent.x, -extent.y}};
}

void LHScene::loadGameWorldInfoFromDictionary(const LHDictionary& level) {
    gameWorldRect_ = rectForThisScreen(level.dictForKey("gameWorld")).value_or(Rect());
}

void LHScene::loadGlobalGravityFromDictionary(const LHDictionary& level) {
    if (level.boolForKey("useGlobalGravity")) {
        // The direction is not normalised, so its length counts too: (0, -1) with force 10 gives
        // (0, -10), and (0, -2) would give twice that. Without the flag the world keeps the
        // gravity it was made with.
        setGlobalGravity(level.pointForKey("globalGravityDirection") *
                         level.floatForKey("globalGravityForce"));
    }
}

void LHScene::loadPhysicsBoundariesFromDictionary(const LHDictionary& level) {
    const std::optional<Rect> rect = rectForThisScreen(level.dictForKey("physicsBoundaries"));
    if (!rect) {
        return;
    }
    // The height is negative, so the rectangle's "min" y is its top.
    const Vec2 topLeft{rect->minX(), rect->minY()};
    const Vec2 topRight{rect->maxX(), rect->minY()};
    const Vec2 bottomRight{rect->maxX(), rect->maxY()};
    const Vec2 bottomLeft{rect->minX(), rect->maxY()};
    // Each section starts at the corner where the previous one ended, which closes the outline.
    createPhysicsBoundarySectionFrom(topLeft, topRight, "LHPhysicsTopBoundary");
    createPhysicsBoundarySectionFrom(topRight, bottomRight, "LHPhysicsRightBoundary");
    createPhysicsBoundarySectionFrom(bottomRight, bottomLeft, "LHPhysicsBottomBoundary");
    createPhysicsBoundarySectionFrom(bottomLeft, topLeft, "LHPhysicsLeftBoundary");
}

void LHScene::createPhysicsBoundarySectionFrom(Vec2 from, Vec2 to, const std::string& name) {
    LHNode* section = LHNode::createWithName(name);
    // The section joins the tree before its boundary is loaded, because a node finds its scene and
    // game world only through its parents.
    getGameWorldNode()->addChild(section);
    section->loadBoundary(from, to);
}

void LHScene::performLateLoading() {
    // The list is swapped out first, so a node that registers during lateLoading goes into the new
    // list and does not disturb this loop.
    for (Node* node : std::exchange(lateLoadingNodes_, {})) {
        if (LHNodeProtocol* protocol = LHGetNodeProtocol(node)) {
            protocol->lateLoading();
        }
    }
}
