#pragma once

#include "common/InfoDialog.h"

class LifeButton;

/// Asks whether to give up a level, over a breaking heart and with the lives in the screen's
/// corner. The caller adds the buttons.
class GiveUpDialog : public InfoDialog {
public:
    static GiveUpDialog* openNode();
    static GiveUpDialog* create() { return engine::create<GiveUpDialog>(); }

    /// Null before the dialog is shown and once it has begun to hide.
    LifeButton* getLifeButton() const { return lifeButton_; }

private:
    void onNodeLoaded() override;
    void updateDialog() override;
    void internalShow(int level) override;
    void internalHide() override;

    LifeButton* lifeButton_ = nullptr;
};
