/*
 * Stacks friend rows upwards in a scrolling container and starts the picture downloads of those
 * near the window. addInfo puts each row above the one before, so the children stay sorted by
 * height; getInfoNode and loadPicturesInView both rely on that order. update repeats the picture
 * check after the base has done its own update.
 */
#include "common/friends/FriendScrollView.h"

#include "common/friends/FriendInfoNode.h"

#include <algorithm>

namespace {

constexpr float RowGap = 5;
/// How far beyond the window pictures are fetched, so that they are there when they scroll in.
constexpr float LookAhead = 120;

} // namespace

void FriendScrollView::clearInfoList() {
    container()->removeAllChildren();
    container()->setContentSize({viewSize().width, 0});
    setContentOffset({});
}

FriendInfoNode* FriendScrollView::addInfo(const FriendInfo& info) {
    const float width = viewSize().width;
    const float filled = container()->contentSize().height;
    // The first row has no gap below it. With rows 80 high the first starts at 0 and the second at
    // 85, and the container is then 165 high.
    const float bottom = filled > 0 ? filled + RowGap : 0;

    FriendInfoNode* row = FriendInfoNode::openNode();
    // While it has no text yet, which would have to be set twice.
    row->setWidth(width);
    row->loadInfo(info);
    const float height = row->contentSize().height;
    row->setPosition({width / 2, bottom + height / 2});

    container()->addChild(row);
    container()->setContentSize({width, bottom + height});
    setContentOffset({0, -(bottom + height)});
    return row;
}

FriendInfoNode* FriendScrollView::getInfoNode(int position) const {
    const auto& rows = container()->children();
    if (position < 0 || position >= std::ssize(rows)) {
        return nullptr;
    }
    // The top row was added last, so position 0 is the last child.
    return dynamic_cast<FriendInfoNode*>(rows.rbegin()[position].get());
}

void FriendScrollView::loadPicturesInView() {
    // The offset moves the container, so its negative is the window's lower edge: at -300, with a
    // window 400 high, rows centred from 180 to 820 get their pictures.
    const float lowest = -contentOffset().y - LookAhead;
    const float highest = -contentOffset().y + viewSize().height + LookAhead;
    const auto& rows = container()->children();
    const auto heightOf = [](const Node* row) { return row->position().y; };
    // The binary search needs the rows in rising order of y; the loop then stops at the first row
    // above the range.
    for (auto row = std::ranges::lower_bound(rows, lowest, {}, heightOf);
         row != rows.end() && heightOf(*row) <= highest; ++row) {
        if (auto* info = dynamic_cast<FriendInfoNode*>(row->get())) {
            info->loadPicture();
        }
    }
}

void FriendScrollView::update(float frameTime) {
    ScrollView::update(frameTime);
    loadPicturesInView();
}
