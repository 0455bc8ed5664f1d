/*
 * Runs the save, load and reset buttons of a dialog. A press subscribes to the result events and
 * then, for save and load, shows the overlay and sends the request. The result handler drops the
 * subscriptions before it reports the outcome.
 */
#include "services/parse/ParseDelegate.h"

#include "common/Click.h"
#include "common/ResetDialog.h"
#include "engine/core/Log.h"
#include "services/parse/Parse.h"
#include "utils/ThreadUtils.h"

constexpr const char* Category = "Parse";

void ParseDelegate::pressedSave() {
    click(Category, "Save button");
    // Comes before the request, or a quick result would find no listener.
    addParseListeners();
    parseDialogs_.showBusyOverlay();
    parse::submitGameData();
}

void ParseDelegate::pressedLoad() {
    click(Category, "Load button");
    addParseListeners();
    parseDialogs_.showBusyOverlay();
    parse::retrieveGameData();
}

void ParseDelegate::pressedReset() {
    click(Category, "Reset button");
    addParseListeners();
    ResetDialog::openNode()->show(0);
}

void ParseDelegate::addParseListeners() {
    using namespace parse::event;
    // Each subscription's lambda holds this, so the list must not outlive the delegate; as a
    // member it cannot.
    auto& listeners = parseListeners_;
    listeners.push_back(
        SubmitGameData.subscribe([this](bool ok) { onSubmitGameDataFinished(ok); }));
    listeners.push_back(
        RetrieveGameData.subscribe([this](bool ok) { onRetrieveGameDataFinished(ok); }));
    listeners.push_back(ResetGameData.subscribe([this](bool ok) { onResetGameDataFinished(ok); }));
}

void ParseDelegate::onSubmitGameDataFinished(bool success) {
    finishParseRequest();
    parseDialogs_.showOutcome(success ? "Saved game" : "Failed to save game");
}

void ParseDelegate::onRetrieveGameDataFinished(bool success) {
    finishParseRequest();
    parseDialogs_.showOutcome(success ? "Loaded game" : "Failed to load game");
}

// The outcome is ignored, and pressedReset put up no overlay to close.
void ParseDelegate::onResetGameDataFinished(bool /*success*/) {
    finishParseRequest();
}

void ParseDelegate::finishParseRequest() {
    ENGINE_ASSERT(ThreadUtils::getInstance()->isCurrentThreadGameThread());
    removeParseListeners();
}
