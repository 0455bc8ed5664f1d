/*
 * Turns the stored counters and flags of each friend into a numbered list of messages, and takes
 * single messages out again. The list itself is not stored: messages() builds it afresh, and
 * clear() changes the value behind a message so that the next list leaves it out. For each friend,
 * received lives come first, then a request for a life, then the gates in episode order.
 */
#include "common/social-dialogs/Inbox.h"

#include "common/friends/StoredFriends.h"
#include "components/PreferenceKeys.h"
#include "engine/files/KeyValueStore.h"

#include <algorithm>
#include <array>

namespace inbox {
namespace {

using namespace preferences::key;

/// A friend's request for help with the gate of an episode, by episode.
struct GateHelpWanted {
    RequestType answer;
    const char* description;
};

// The position is the episode's index, and the answers must differ from each other: messages()
// goes from index to answer, and clear() finds the index again from the answer.
constexpr std::array GateHelp{
    GateHelpWanted{RequestType::AcceptHelpSpringGate, "Want you help unlock spring gate"},
    GateHelpWanted{RequestType::AcceptHelpAutumnGate, "Want you help unlock autumn gate"},
    GateHelpWanted{RequestType::AcceptHelpWinterGate, "Want you help unlock winter gate"},
};

std::string describeGift(int lives) {
    return "Give you " + (lives == 1 ? "a life" : std::to_string(lives) + " lives");
}

void addMessagesFrom(const InvitableFriendInfo& sender, std::vector<MessageInfo>& messages) {
    const std::string& id = sender.friendId;
    const auto add = [&](std::string description, auto kindOrLives) {
        // The number is the size so far plus one, so it runs on from friend to friend. The type of
        // kindOrLives tells a gift, given as an int, from a request.
        messages.emplace_back(static_cast<int>(messages.size()) + 1, sender.avatarUrl, sender.name,
                              std::move(description), id, kindOrLives);
    };

    if (const int lives = ReceivedHeartCount.get(id); lives > 0) {
        add(describeGift(lives), lives);
    }
    // However high the count is, it makes a single message, and clear() sets it back to 0.
    if (AskForLifeCount.get(id) > 0) {
        add("Ask you to send a life", RequestType::SendLife);
    }
    for (std::size_t gate = 0; gate < GateHelp.size(); ++gate) {
        const Episode& episode = Episode::List[gate];
        if (RequestHelpUnlockGate.get(episode, id)) {
            add(GateHelp[gate].description, GateHelp[gate].answer);
        }
    }
}

/// Java adds the lives that friends send at any time, on threads of its own. Those that arrived
/// after the message was read stay for the next one.
void takeLives(int lives, const std::string& senderId) {
    const auto received = ReceivedHeartCount.at(senderId);
    // Reading and writing in one atomic step keeps a gift that arrives in between from being lost.
    // If the message said 3 lives and 5 are stored by now, 2 remain; the lower bound of 0 prevents
    // a negative count.
    engine::KeyValueStore::instance().atomically(
        [&] { received.set(std::max(received.get() - lives, 0)); });
}

} // namespace

std::vector<MessageInfo> messages() {
    std::vector<MessageInfo> all;
    for (const InvitableFriendInfo& sender : storedFriends::players()) {
        addMessagesFrom(sender, all);
    }
    return all;
}

void clear(const MessageInfo& message) {
    if (message.kind == RequestType::ReceivedLife) {
        takeLives(message.lives, message.senderId);
    } else if (message.kind == RequestType::SendLife) {
        AskForLifeCount.set(0, message.senderId);
    } else {
        // Any other kind is taken for a gate answer, and its position selects the episode: the
        // autumn answer is at 1, so the request for Episode::List.at(1) is cleared.
        const auto gate =
            std::ranges::find(GateHelp, message.kind, &GateHelpWanted::answer) - GateHelp.begin();
        RequestHelpUnlockGate.set(false, Episode::List.at(gate), message.senderId);
    }
}

RequestType helpWithGateOf(const Episode& episode) {
    // Only indexes 0 to 2 have an entry; at() throws for any other.
    return GateHelp.at(episode.getIndex()).answer;
}

} // namespace inbox
