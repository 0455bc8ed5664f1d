/*
 * Loads a sprite's picture and, where a sheet supplies one, the body that belongs to its frame.
 * Each way of making a sprite ends in loadPicture, which records the image path and frame name and
 * reads the sheet's property list when something from it is lacking. sheetBody later looks the
 * body up in the scene by those two values, so the picture has to be loaded before a body is asked
 * for.
 */
#include "nodes/LHSprite.h"

#include "base/LHSharedFiles.h"
#include "base/LHUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "scene/LHScene.h"

using namespace engine;

LHSprite* LHSprite::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHSprite>(entry, parent);
}

LHSprite* LHSprite::createWithSpriteName(const std::string& spriteName,
                                         const std::string& imageFile, const std::string& folder,
                                         Node* parent) {
    auto* sprite = make<LHSprite>();
    if (!sprite->loadPicture(spriteName, imageFile, folder, parent)) {
        return nullptr;
    }
    sprite->setName(spriteName);
    parent->addChild(sprite);
    // sheetBody asks for the scene of this sprite itself, so the sprite is added to its parent
    // first.
    sprite->loadPhysicsFromDictionary(sprite->sheetBody());
    return sprite;
}

LHSprite* LHSprite::createWithFile(const std::string& imageFile, const std::string& folder,
                                   Node* parent) {
    return createWithSpriteName({}, imageFile, folder, parent);
}

void LHSprite::cacheSpriteFramesInfo(const std::string& imageFilePath, LHScene& scene) {
    Texture* texture = TextureCache::instance().addImage(imageFilePath);
    if (!texture) {
        return;
    }
    // The list lies beside the image: "img/hero.png" gives "img/hero.plist".
    const std::string listPath = imageFilePath.substr(0, imageFilePath.rfind('.')) + ".plist";
    const LHDictionary sheet = LHSharedFiles::read(listPath);
    if (!sheet.exists() ||
        !SpriteFrameCache::instance().addFrames(sheet.value(), *texture, listPath)) {
        return;
    }
    for (const auto& [name, frame] : sheet.value()["frames"].asMap()) {
        scene.setEditorBodyInfoForSpriteName(name, imageFilePath, frame["body"]);
    }
}

bool LHSprite::initWithDictionary(const LHDictionary& entry, Node* parent) {
    if (!loadPicture(entry.stringForKey("spriteName"), entry.stringForKey("imageFileName"),
                     entry.stringForKey("relativeImagePath"), parent)) {
        return false;
    }
    // The entry's "size" does not resize a sprite.
    const Size pictureSize = contentSize();
    loadIntoParent(entry, parent);
    // Undone before the body is loaded, so that body and content find the picture's own size.
    setContentSize(pictureSize);
    loadBodyAndContent(entry);
    return true;
}

LHDictionary LHSprite::sheetBody() const {
    const LHScene* scene = LHScene::of(this);
    return scene ? scene->getEditorBodyInfoForSpriteName(spriteFrameName_, imageFilePath_)
                 : LHDictionary();
}

bool LHSprite::loadPicture(const std::string& spriteName, const std::string& imageFile,
                           const std::string& folder, Node* parent) {
    LHScene* scene = LHScene::of(parent);
    if (!scene) {
        return false;
    }
    imageFilePath_ =
        LHUtils::getImagePathWithFilename(imageFile, folder, scene->getCurrentDeviceSuffix());
    spriteFrameName_ = spriteName;
    if (spriteName.empty()) {
        return setImage(imageFilePath_);
    }
    // Frames are cached for the whole engine, but bodies are kept by each scene. A second scene
    // may find the frame and still have to read the sheet for its bodies.
    if (!SpriteFrameCache::instance().find(spriteName) ||
        !scene->hasEditorBodyInfoForImageFilePath(imageFilePath_)) {
        cacheSpriteFramesInfo(imageFilePath_, *scene);
    }
    // cacheSpriteFramesInfo returns nothing, so a sheet that could not be read can only show in
    // this result.
    return setFrameNamed(spriteName);
}
