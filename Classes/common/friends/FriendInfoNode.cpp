/*
 * Fills one row of a friend list and toggles its check box when it is tapped. loadInfo sets the
 * texts but only notes the picture's address; loadPicture passes that to the avatar later, when
 * the row is wanted on screen. A tap runs onPressed, which flips the checked state, and
 * onStateChanged draws the matching box.
 */
#include "common/friends/FriendInfoNode.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/friends/DynamicAvatar.h"
#include "common/friends/FriendInfo.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace {

/// What the font can write of a name; a stand-in when that is nothing.
std::string legibleName(const std::string& name, const engine::Font& font) {
    const std::string part = font.writablePartOf(name);
    // Spaces in front are cut, so "  Ann" becomes "Ann"; a name of spaces only, or with nothing
    // the font can write, becomes "Friend".
    const std::size_t start = part.find_first_not_of(' ');
    return start == std::string::npos ? "Friend" : part.substr(start);
}

} // namespace

FriendInfoNode* FriendInfoNode::openNode() {
    return LayoutFile("FriendInfoNode").with<DynamicAvatar>("DynamicAvatar").open<FriendInfoNode>();
}

bool FriendInfoNode::bindMembers(layout::MemberBinder members) {
    return members.bind("backgroundSprite", background_)
        .bind("orderLabel", orderLabel_)
        .bind("avatarSprite", avatar_)
        .bind("nameLabel", nameLabel_)
        .bind("descriptionLabel", descriptionLabel_)
        .bind("checkBoxSprite", checkBoxSprite_);
}

void FriendInfoNode::loadInfo(const FriendInfo& info) {
    awaitedPictureUrl_ = info.avatarUrl;
    orderLabel_->setString(std::to_string(info.order));
    nameLabel_->setString(legibleName(info.name, *nameLabel_->font()));
    descriptionLabel_->setString(info.description);
    if (info.description.empty()) {
        nameLabel_->setPositionY(contentSize().height / 2);
    }
    background_->setFrameNamed(info.highlighted ? "background-option-highlight.png"
                                                : "background-option.png");
    checkBoxSprite_->setVisible(info.checkable);
    // A row that cannot be checked gets no callback here, so a tap does not toggle it.
    if (info.checkable) {
        setClickCallback([this] { onPressed(); });
    }
}

void FriendInfoNode::loadPicture() {
    // Taking the address out empties the optional, so the scroll view can call this on each frame
    // and still start only one download per loadInfo.
    if (const auto url = std::exchange(awaitedPictureUrl_, std::nullopt)) {
        avatar_->loadImage(*url);
    }
}

void FriendInfoNode::setWidth(float width) {
    // Taken before the size changes. From 400 to 460 the gain is 60: the check box moves 60 to the
    // right, and both labels grow by 60 at the same height.
    const float gain = width - contentSize().width;
    setContentSize({width, contentSize().height});
    background_->setContentSize(contentSize());
    checkBoxSprite_->setPositionX(checkBoxSprite_->position().x + gain);
    for (engine::Label* label : {nameLabel_, descriptionLabel_}) {
        const engine::Size room = label->format().dimensions;
        label->setDimensions({room.width + gain, room.height});
    }
}

void FriendInfoNode::onPressed() {
    click();
    setChecked(!isChecked());
}

void FriendInfoNode::onStateChanged(bool checked) {
    checkBoxSprite_->setFrameNamed(checked ? "icon-checkbox-checked.png" : "icon-checkbox.png");
}
