#pragma once

#include "engine/render/Sprite.h"

#include <string>

class WaitingSprite;

/// A friend's picture in a frame. A placeholder stands in while it downloads, and stays if it never
/// comes. Whatever the picture's size and shape, it takes the placeholder's room.
class DynamicAvatar : public engine::Sprite {
public:
    static DynamicAvatar* create() { return engine::create<DynamicAvatar>(); }
    bool init() override;

    /// Only the address given last counts, in whatever order the downloads end.
    void loadImage(const std::string& url);

private:
    void onImageLoaded(engine::Texture* texture);

    WaitingSprite* spinner_ = nullptr;
    engine::Sprite* pictureFrame_ = nullptr;
    /// Counts the calls of `loadImage`.
    int request_ = 0;
};
