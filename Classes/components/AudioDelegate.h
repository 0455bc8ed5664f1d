#pragma once

/// The mixin of a dialog with sound and music buttons: it binds them to the two `pressed`
/// operations, and overrides the two `update` operations to redraw its icons.
class AudioDelegate {
public:
    virtual ~AudioDelegate() = default;

    virtual void pressedSound();
    virtual void updateSoundIcon() {}

    virtual void pressedMusic();
    virtual void updateMusicIcon() {}
};
