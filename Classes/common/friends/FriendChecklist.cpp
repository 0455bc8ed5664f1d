/*
 * Keeps a list's rows, its check-all button and its action button in step. A refill clears the old
 * rows and their check boxes, adds the records from last to first, and ends in finishFilling,
 * which sets the buttons for a list with nothing checked. From then on the callback of each
 * checkable row switches the action button.
 */
#include "common/friends/FriendChecklist.h"

#include "common/CheckAllButton.h"
#include "common/friends/FriendInfoNode.h"
#include "common/friends/FriendScrollView.h"

bool FriendChecklist::bindMembers(layout::MemberBinder members) {
    return members.bind(listName_, scrollView_)
        .bind("checkAllButton", checkAllButton_)
        .bind(actionName_, actionButton_);
}

void FriendChecklist::clear() {
    checkAllButton_->clearCheckBoxList();
    checkAllButton_->uncheck();
    scrollView_->clearInfoList();
}

void FriendChecklist::addOnTop(const FriendInfo& record) {
    FriendInfoNode* row = scrollView_->addInfo(record);
    if (record.checkable) {
        // A row that has just been checked is enough to enable the button; after an uncheck the
        // other rows decide.
        row->setOnStateChangedCallback(
            [this](bool checked) { actionButton_->setEnabled(checked || checkAllButton_->any()); });
        checkAllButton_->addCheckBox(row);
    }
}

void FriendChecklist::finishFilling() {
    checkAllButton_->setEnabled(!checkAllButton_->getCheckBoxList().empty());
    actionButton_->setEnabled(false);
    scrollView_->loadPicturesInView();
}

void FriendChecklist::checkAll() {
    if (!checkAllButton_->getCheckBoxList().empty()) {
        checkAllButton_->check();
    }
}

bool FriendChecklist::isChecked(std::size_t position) const {
    const FriendInfoNode* row = scrollView_->getInfoNode(static_cast<int>(position));
    return row && row->isChecked();
}
