#pragma once

#include "common/InfoDialog.h"
#include "services/parse/ParseDelegate.h"

/// Asks whether to wipe the level results; YES counts only after it has been held down. With an
/// account the cloud copy is reset first, and nothing is wiped unless that succeeds. Gems and
/// power-ups stay.
class ResetDialog : public InfoDialog, public ParseDelegate {
public:
    /// Seconds.
    static constexpr float HoldDuration = 3;

    static ResetDialog* openNode();
    static ResetDialog* create() { return engine::create<ResetDialog>(); }
    bool init() override;

    void update(float frameTime) override { holdTime_ += frameTime; }

private:
    void onNodeLoaded() override;
    void onYesButtonHeld() { holdTime_ = 0; }
    void onYesButtonPressed();
    void onNoButtonPressed() { hide(); }
    void startReset();
    void onResetGameDataFinished(bool success) override;

    float holdTime_ = 0;
    /// Keeps the dialog, which has left the screen by then, alive until the cloud has answered.
    engine::Subscription cloudResult_;
};
