#pragma once

#include "common/friends/FriendInfo.h"
#include "layout/MemberBinder.h"

#include <limits>
#include <vector>

class CheckAllButton;
class FriendScrollView;
class ZoomInButton;

/// What all lists of friends share: the rows, the button that checks them all, and a button that
/// acts on those that are checked and is enabled only while there are some. It is a member of the
/// screen whose layout owns the three.
class FriendChecklist {
public:
    /// The member names of the list and of its action button; the third is "checkAllButton".
    FriendChecklist(std::string_view listName, std::string_view actionName)
        : listName_(listName), actionName_(actionName) {}

    bool bindMembers(layout::MemberBinder members);

    FriendScrollView* scrollView() const { return scrollView_; }
    ZoomInButton* actionButton() const { return actionButton_; }

    /// Replaces the rows: the first record is on top, and none is checked. Call it once the screen
    /// has entered, since entering enables every button.
    template <class Info>
    void show(const std::vector<Info>& records) {
        clear();
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            addOnTop(*record);
        }
        finishFilling();
    }

    /// Does nothing when no row can be checked.
    void checkAll();

    /// Those of the records on show whose rows are checked.
    template <class Info>
    std::vector<Info> checkedAmong(const std::vector<Info>& records) const {
        std::vector<Info> checked;
        for (std::size_t position = 0; position < records.size(); ++position) {
            if (isChecked(position)) {
                checked.push_back(records[position]);
            }
        }
        return checked;
    }

    /// The ids of the checked rows, joined by ","; of `count` rows from position `first` on.
    template <class Info>
    std::string checkedIds(const std::vector<Info>& records, std::string Info::*id,
                           std::size_t first = 0, std::size_t count = AllRows) const {
        std::string ids;
        for (std::size_t position = first; position < records.size() && position - first < count;
             ++position) {
            if (isChecked(position)) {
                ids += (ids.empty() ? "" : ",") + records[position].*id;
            }
        }
        return ids;
    }

private:
    static constexpr std::size_t AllRows = std::numeric_limits<std::size_t>::max();

    /// Counts from the top.
    bool isChecked(std::size_t position) const;
    void clear();
    void addOnTop(const FriendInfo& record);
    void finishFilling();

    std::string_view listName_;
    std::string_view actionName_;
    FriendScrollView* scrollView_ = nullptr;
    CheckAllButton* checkAllButton_ = nullptr;
    ZoomInButton* actionButton_ = nullptr;
};
