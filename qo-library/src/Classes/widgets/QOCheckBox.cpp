/*
 * Keeps single check boxes and their check-all box in agreement, in both directions. Setting a
 * member makes its owner recompute its own state, and setting the owner passes the value to each
 * member, with settingMembers_ silencing the way back meanwhile. The links are plain pointers,
 * which both destructors clear.
 */
#include "widgets/QOCheckBox.h"

#include <algorithm>
#include <utility>

namespace qo {

void detail::CheckBoxBase::setChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    // Stored before anyone is told, so a callback that sets the same value again returns at the
    // check above.
    checked_ = checked;
    onStateChanged(checked);
    if (stateChanged_) {
        stateChanged_(checked);
    }
}

void detail::CheckBoxBase::setOnStateChangedCallback(StateChangedCallback callback) {
    stateChanged_ = std::move(callback);
}

CheckBox::~CheckBox() {
    if (owner_ != nullptr) {
        std::erase(owner_->members_, this);
    }
}

void CheckBox::setChecked(bool checked) {
    CheckBoxBase::setChecked(checked);
    // While the owner is setting its members one by one, they do not agree yet.
    if (owner_ != nullptr && !owner_->settingMembers_) {
        owner_->updateState();
    }
}

CheckAllBox::~CheckAllBox() {
    clearCheckBoxList();
}

void CheckAllBox::setChecked(bool checked) {
    CheckBoxBase::setChecked(checked);
    const bool wasSettingMembers = std::exchange(settingMembers_, true);
    // By index, since a member's callback may change the list.
    for (std::size_t i = 0; i < members_.size(); ++i) {
        members_[i]->setChecked(checked);
    }
    settingMembers_ = wasSettingMembers;
}

void CheckAllBox::addCheckBox(CheckBox* box) {
    if (box->owner_ != nullptr) {
        // Adding a member again moves it to the end instead of listing it twice.
        std::erase(box->owner_->members_, box);
    }
    box->owner_ = this;
    members_.push_back(box);
}

void CheckAllBox::clearCheckBoxList() {
    for (CheckBox* box : std::exchange(members_, {})) {
        box->owner_ = nullptr;
    }
}

bool CheckAllBox::all() const {
    return std::ranges::all_of(members_, &CheckBox::isChecked);
}

bool CheckAllBox::any() const {
    return std::ranges::any_of(members_, &CheckBox::isChecked);
}

void CheckAllBox::updateState() {
    // The base version leaves the members alone: unchecking one of three unchecks this box, and
    // the other two stay checked.
    CheckBoxBase::setChecked(all());
}

} // namespace qo
