#pragma once

#include "data/QOEventInfo.h"
#include "support/QOToString.h"
#include "support/game/GameTest.h"
#include "support/game/Services.h"

#include <gmock/gmock.h>

/// The running game on an empty scene, with a record of the events that a test asks to hear.
class OfflineTest : public support::GameTest {
protected:
    using Lines = std::vector<std::string>;

    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        show(engine::Node::create());
    }

    /// Each event is recorded as its key, followed by its arguments.
    template <class... Events>
    void hear(const Events&... events) {
        (subscriptions_.push_back(events.subscribe([this, &events](const auto&... arguments) {
            heard_.push_back((events.getKey() + ... + (" " + qo::toString(arguments))));
        })),
         ...);
    }

    /// What has been heard since the last call, once Java has answered.
    Lines answers() {
        support::awaitServices();
        step();
        return std::exchange(heard_, {});
    }

private:
    std::vector<engine::Subscription> subscriptions_;
    Lines heard_;
};

class OnlineTest : public OfflineTest {
protected:
    using OfflineTest::OfflineTest;

    support::Services services_{*this};
};
