#pragma once

#include "engine/render/Sprite.h"
#include "nodes/LHPhysicalNode.h"

class LHScene;

/// A level's picture: a whole image, or a frame of a sheet, which may bring its own body.
///
/// A game class derives from it, overrides `initWithDictionary` and is made by `loadLevelNode`.
class LHSprite : public LHPhysicalNode<engine::Sprite> {
public:
    /// Each of these adds the sprite to `parent`, which must be in a level scene, and is null when
    /// the picture cannot be loaded. `folder` is without the device's suffix.
    static LHSprite* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    /// Named after its frame, and with the frame's body if the sheet has one for it.
    static LHSprite* createWithSpriteName(const std::string& spriteName,
                                          const std::string& imageFile, const std::string& folder,
                                          engine::Node* parent);
    /// A whole image, without a body.
    static LHSprite* createWithFile(const std::string& imageFile, const std::string& folder,
                                    engine::Node* parent);

    /// Gives a sheet's frames to the engine's cache, and their bodies to the scene.
    static void cacheSpriteFramesInfo(const std::string& imageFilePath, LHScene& scene);

    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;
    bool isSprite() const override { return true; }

protected:
    LHDictionary sheetBody() const override;

private:
    /// Without a `spriteName` the picture is the whole image.
    bool loadPicture(const std::string& spriteName, const std::string& imageFile,
                     const std::string& folder, engine::Node* parent);

    std::string imageFilePath_;
    std::string spriteFrameName_;
};
