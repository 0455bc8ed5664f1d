#pragma once

#include "engine/input/Subscription.h"
#include "services/ServiceDialogs.h"

#include <vector>

/// Gives a dialog the buttons that save, load and reset the cloud copy of the game. It listens from
/// a press until the result arrives or its host goes.
class ParseDelegate {
public:
    virtual void pressedSave();
    virtual void pressedLoad();

    /// Only opens the reset dialog, which makes the request once the player has confirmed.
    virtual void pressedReset();

protected:
    ~ParseDelegate() = default;

    /// Each closes the busy overlay and tells the player.
    virtual void onSubmitGameDataFinished(bool success);
    virtual void onRetrieveGameDataFinished(bool success);

    /// Only stops listening.
    virtual void onResetGameDataFinished(bool success);

    void addParseListeners();
    void removeParseListeners() { parseListeners_.clear(); }

private:
    void finishParseRequest();

    std::vector<engine::Subscription> parseListeners_;
    ServiceDialogs parseDialogs_;
};
