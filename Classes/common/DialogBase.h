#pragma once

#include "common/LayoutOwner.h"
#include "scenes/QODialog.h"

/// How every dialog of the game comes and goes. While it is open its parent is a container as large
/// as the window, which also holds the backdrop. Most dialogs are a `PopUpDialog` or a
/// `FullscreenDialog`.
///
/// A dialog takes one answer. A handler that settles it starts with `acceptAnswer`; one that leaves
/// it open, such as for a help button, with `isBusy`.
class DialogBase : public qo::Dialog, public LayoutOwner {
public:
    /// Seconds.
    static constexpr float TransitionDuration = 0.8F;
    static constexpr float FadingDuration = 0.8F;
    /// The period of the elastic slides.
    static constexpr float TransitionRatio = 0.8F;
    /// That of the black layer over the backdrop.
    static constexpr int FadingOpacity = 75;

    bool init() override;

    /// Whether an answer has been accepted, or the dialog has been told to hide.
    bool isAnswered() const { return answered_ || isHideRequested(); }
    /// True once, and only while there is no answer yet.
    bool acceptAnswer();
    /// Whether it is answered, or is still sliding in with the dialog of an earlier press waiting
    /// to cover it. A second busy overlay would never be closed.
    bool isBusy() const;

protected:
    void internalShow(int level) override;
    void internalHide() override;

    /// Whether it slides in from the left and out to the right.
    virtual bool useTransition() const { return false; }
    /// Whether it stands on a blurred, dimmed picture of the screen; and whether that fades.
    virtual bool blurBackground() const { return false; }
    virtual bool fadeBlurBackground() const { return false; }
    /// Otherwise it starts at the centre of the window, and a tap beside it hides it.
    virtual bool isFullscreen() const { return false; }

    /// Opens the question again, for a handler that finds the answer does not count.
    void withdrawAnswer() { answered_ = false; }

    /// The usual close button and back key: clicks and hides, unless the dialog is answered.
    void dismiss();
    /// The same with the button's analytics event.
    void dismiss(std::string_view screen, std::string_view label);

    /// Has the dialog hide itself after so many seconds on top.
    void hideAfter(float seconds);

private:
    void addBackdrop(engine::Node* container) const;
    void fadeOutBackdrop() const;
    void finishHiding();

    bool answered_ = false;
};

/// A panel that slides to the centre while the screen behind it fades to a blur.
class PopUpDialog : public DialogBase {
protected:
    bool useTransition() const override { return true; }
    bool blurBackground() const override { return true; }
    bool fadeBlurBackground() const override { return true; }
};

/// A page that covers the blurred screen at once.
class FullscreenDialog : public DialogBase {
protected:
    bool blurBackground() const override { return true; }
    bool isFullscreen() const override { return true; }
};
