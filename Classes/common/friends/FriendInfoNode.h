#pragma once

#include "common/LayoutOwner.h"
#include "widgets/QOCheckBox.h"
#include "widgets/QONodeButton.h"

#include <optional>
#include <string>

class DynamicAvatar;
struct FriendInfo;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

/// A row of a friend list: a number, a picture, one or two lines of text and a check box, which a
/// tap anywhere on the row toggles.
class FriendInfoNode : public qo::ActiveNodeButton, public qo::CheckBox, public LayoutOwner {
public:
    static FriendInfoNode* openNode();
    static FriendInfoNode* create() { return engine::create<FriendInfoNode>(); }

    /// Fills in everything but the picture, which waits for `loadPicture`.
    void loadInfo(const FriendInfo& info);
    /// Starts the download, the first time. A long list asks only for the rows that come into view.
    void loadPicture();

    /// The texts get the room that is gained, and the check box keeps to the right edge.
    void setWidth(float width);

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onStateChanged(bool checked) override;
    void onPressed();

    engine::NineSliceSprite* background_ = nullptr;
    engine::Label* orderLabel_ = nullptr;
    DynamicAvatar* avatar_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* descriptionLabel_ = nullptr;
    engine::Sprite* checkBoxSprite_ = nullptr;
    std::optional<std::string> awaitedPictureUrl_;
};
