/*
 * Shows a downloaded picture, cut to a square, inside a frame. loadImage puts the placeholder and
 * the spinner back and numbers the request; its callback hands the texture to onImageLoaded only
 * if that number is still the newest. A null texture just stops the spinner, so the placeholder
 * stays.
 */
#include "common/friends/DynamicAvatar.h"

#include "common/WaitingSprite.h"
#include "images/QODownloadImage.h"

#include <algorithm>

namespace {

constexpr const char* Placeholder = "avatar.png";
constexpr float SpinnerScale = 0.7F;
/// The picture's width over the placeholder's, and the frame's over the picture's.
constexpr float PictureShare = 0.9F;
constexpr float FrameShare = 1.1F;

engine::SpriteFrame* middleSquareOf(engine::Texture* texture) {
    // A texture of 200 by 100 gives a side of 100 and a corner at (50, 0), so equal strips are cut
    // from both ends.
    const engine::Size pixels = texture->pixelSize();
    const float side = std::min(pixels.width, pixels.height);
    return engine::SpriteFrame::create(
        texture, {{(pixels.width - side) / 2, (pixels.height - side) / 2}, {side, side}});
}

} // namespace

bool DynamicAvatar::init() {
    spinner_ = WaitingSprite::create();
    pictureFrame_ = Sprite::createWithFrameName("avatar-frame.png");
    if (!Sprite::init() || !setFrameNamed(Placeholder) || !spinner_ || !pictureFrame_) {
        return false;
    }
    spinner_->setScale(SpinnerScale);
    for (Node* child : std::initializer_list<Node*>{spinner_, pictureFrame_}) {
        child->setNormalizedPosition(engine::Center);
        child->setVisible(false);
        addChild(child);
    }
    return true;
}

void DynamicAvatar::loadImage(const std::string& url) {
    setFrameNamed(Placeholder);
    spinner_->setVisible(true);
    pictureFrame_->setVisible(false);
    qo::downloadImage(
        url, [avatar = engine::WeakPtr(this), request = ++request_](engine::Texture* texture) {
            // The avatar may be gone when the download ends, hence the weak pointer; the number
            // copied at the call drops a picture that a later call has replaced.
            if (avatar && avatar->request_ == request) {
                avatar->onImageLoaded(texture);
            }
        });
}

void DynamicAvatar::onImageLoaded(engine::Texture* texture) {
    spinner_->setVisible(false);
    if (!texture) {
        return;
    }
    // Read before the new frame is set, while the size is still the placeholder's: a width of 100
    // gives a picture of 90 and a frame of 99.
    const float side = contentSize().width * PictureShare;
    setFrame(middleSquareOf(texture));
    setContentSize({side, side});
    pictureFrame_->setScale(side * FrameShare / pictureFrame_->contentSize().width);
    pictureFrame_->setVisible(true);
}
