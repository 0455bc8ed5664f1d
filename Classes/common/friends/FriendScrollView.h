#pragma once

#include "engine/ui/ScrollView.h"

class FriendInfoNode;
struct FriendInfo;

/// A scrolling list of friends, which owns its rows. They stack upwards, so records are added from
/// the last to the first.
class FriendScrollView : public engine::ScrollView {
public:
    static FriendScrollView* create() { return engine::create<FriendScrollView>(); }

    void clearInfoList();
    /// Puts a new row on top, and scrolls there.
    FriendInfoNode* addInfo(const FriendInfo& info);
    /// Counts from the top; null outside the list.
    FriendInfoNode* getInfoNode(int position) const;

    /// Starts the downloads of the rows that are in view, or nearly.
    void loadPicturesInView();

    void update(float frameTime) override;
};
