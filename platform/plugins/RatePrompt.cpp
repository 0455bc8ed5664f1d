/*
 * Asks for a rating through an alert configured by a JSON file, and tells one listener the
 * outcome. `init` has to succeed first, since `show` does nothing until `configured_` is set. The
 * callbacks in the alert's content go through `notify`, which skips a null listener.
 */
#include "plugins/RatePrompt.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Json.h"
#include "engine/net/UrlOpener.h"
#include "plugins/Alert.h"

namespace plugins {

// Never destroyed, so the callbacks that `show` gives to the alert can hold `this`.
RatePrompt& RatePrompt::instance() {
    static auto* const prompt = new RatePrompt;
    return *prompt;
}

void RatePrompt::init() {
    constexpr const char* FileName = "rate-prompt.json";
    const auto text = engine::FileSystem::instance().read(FileName);
    if (!text) {
        return;
    }
    try {
        const engine::Json file = engine::parseJson(*text);
        const engine::Json& answers = file.at("answers");
        // `at` throws on a missing key before anything is assigned, so the configuration changes
        // as a whole or not at all.
        configuration_ = {
            .layout = file.at("layout"),
            .title = file.at("title"),
            .message = file.at("message"),
            .rate = answers.at("rate"),
            .later = answers.at("later"),
            .decline = answers.at("decline"),
            .link = file.at("link"),
        };
        configured_ = true;
    } catch (const std::exception& fault) {
        engine::log::error(FileName, fault.what());
    }
}

void RatePrompt::show() {
    if (!configured_) {
        return;
    }
    const auto rate = [this] {
        notify(&Listener::onRate);
        engine::openUrl(configuration_.link);
    };
    // The layout's answer nodes must follow this order: decline 0, later 1, rate 2. The back key,
    // with index 1, therefore counts as later.
    Alert::show({
        .layout = configuration_.layout,
        .title = configuration_.title,
        .message = configuration_.message,
        .answers = {{configuration_.decline, [this] { notify(&Listener::onDeclineToRate); }},
                    {configuration_.later, [this] { notify(&Listener::onRemindLater); }},
                    {configuration_.rate, rate}},
        .backAnswer = 1,
        .onShown = [this] { notify(&Listener::onDisplayAlert); },
    });
}

void RatePrompt::notify(void (Listener::*outcome)()) const {
    if (listener_) {
        (listener_->*outcome)();
    }
}

} // namespace plugins
