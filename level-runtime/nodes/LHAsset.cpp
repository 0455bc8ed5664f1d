/*
 * Fills a node with children read from an asset file, which the scene looks up by name. The level
 * entry and the run-time call end in the same load step, which marks the node with the file's name
 * while its children are made. An asset nested among those children finds the mark by walking up
 * its parents, so a file that includes itself ends in an error instead of endless recursion.
 */
#include "nodes/LHAsset.h"

#include "base/LHUtils.h"
#include "scene/LHScene.h"

using namespace engine;

namespace {

LHDictionary findAssetFile(const Node* parent, const std::string& fileName) {
    const LHScene* scene = LHScene::of(parent);
    return scene && !fileName.empty() ? scene->assetInfoForFile(fileName) : LHDictionary();
}

} // namespace

LHAsset* LHAsset::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHAsset>(entry, parent);
}

LHAsset* LHAsset::createWithName(std::string name, const std::string& assetFileName, Node* parent) {
    auto* asset = make<LHAsset>();
    asset->setName(std::move(name));
    if (const LHDictionary file = findAssetFile(parent, assetFileName); file.exists()) {
        // Joins the parent before the file loads, because nested assets look for files in progress
        // along the chain of parents.
        parent->addChild(asset);
        asset->loadFile(assetFileName, file);
    }
    return asset;
}

bool LHAsset::initWithDictionary(const LHDictionary& entry, Node* parent) {
    const std::string fileName = entry.stringForKey("assetFile");
    const LHDictionary file = findAssetFile(parent, fileName);
    if (!file.exists()) {
        return LHPhysicalNode::initWithDictionary(entry, parent);
    }
    // The walk can start at the parent, as this node has not been added yet; failing here leaves
    // the tree untouched.
    if (isLoadingAround(parent, fileName)) {
        LHUtils::printError("\nERROR: Asset file " + fileName + " includes itself.\n");
        return false;
    }
    loadIntoParent(entry, parent);
    loadPhysicsFromDictionary(entry.dictForKey("nodePhysics"));
    loadFile(fileName, file);
    createAnimationsFromDictionary(entry);
    return true;
}

LHArray LHAsset::tracedFixturesWithUUID(std::string_view uuid) const {
    return tracedFixtures_.arrayForKey(uuid);
}

bool LHAsset::isLoadingAround(const Node* node, const std::string& fileName) {
    for (; node; node = node->parent()) {
        const auto* asset = dynamic_cast<const LHAsset*>(node);
        if (asset && asset->loadingFileName_ == fileName) {
            return true;
        }
    }
    return false;
}

void LHAsset::loadFile(const std::string& fileName, const LHDictionary& file) {
    tracedFixtures_ = file.dictForKey("tracedFixtures");
    loadingFileName_ = fileName;
    loadChildrenFromDictionary(file);
    // Cleared so that assets added below this one later may use the same file.
    loadingFileName_.clear();
}
