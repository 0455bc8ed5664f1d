#pragma once

#include "common/DialogBase.h"
#include "components/AudioDelegate.h"
#include "services/FacebookDelegate.h"
#include "services/GooglePlusDelegate.h"
#include "services/parse/ParseDelegate.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The settings: the two accounts, music, sound, and the reset of the game. The mixins act on the
/// buttons; the dialog keeps their looks up to date.
class OptionDialog : public PopUpDialog,
                     public qo::BackButtonListener<OptionDialog>,
                     public FacebookDelegate,
                     public GooglePlusDelegate,
                     public ParseDelegate,
                     public AudioDelegate {
public:
    static OptionDialog* openNode();
    static OptionDialog* create() { return engine::create<OptionDialog>(); }

    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;

private:
    /// A setting that is on or off.
    struct Switch {
        /// The icon's frame is the stem and "-on.png" or "-off.png".
        void show(bool on, const std::string& iconStem, std::string text) const;

        qo::ActiveNodeButton* button = nullptr;
        engine::Label* label = nullptr;
        engine::Sprite* icon = nullptr;
    };

    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onPress(qo::ActiveNodeButton* button, std::function<void()> handler);

    void onFacebookLoginSucceed() override;
    void onGooglePlusLoginSucceed() override;
    void updateFacebookIcon() override;
    void updateGooglePlusIcon() override;
    void updateSoundIcon() override;
    void updateMusicIcon() override;

    Switch facebook_;
    Switch googlePlus_;
    Switch music_;
    Switch sound_;
    qo::ActiveNodeButton* resetButton_ = nullptr;
    engine::Label* resetLabel_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
