#pragma once

#include <string>

namespace plugins {

/// Asks the player to rate the app, with three answers: now, later and never. The first opens the
/// app's page in the store. Engine thread only.
class RatePrompt {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onDisplayAlert() = 0;
        virtual void onDeclineToRate() = 0;
        virtual void onRate() = 0;
        virtual void onRemindLater() = 0;
    };

    static RatePrompt& instance();

    /// The caller owns the listener, and sets null before it goes.
    void setListener(Listener* listener) { listener_ = listener; }

    /// Reads the layout's name, the texts and the link from "rate-prompt.json". A missing or
    /// malformed file is logged, and the prompt then never shows.
    void init();

    /// Shows the prompt from the next frame on, whatever the player has answered before.
    void show();

private:
    struct Configuration {
        std::string layout;
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string decline;
        std::string link;
    };

    RatePrompt() = default;

    void notify(void (Listener::*outcome)()) const;

    Listener* listener_ = nullptr;
    Configuration configuration_;
    bool configured_ = false;
};

} // namespace plugins
