#include "services/Facebook.h"

#include "components/PreferenceKeys.h"

#include <algorithm>

namespace facebook {

namespace key = preferences::key;

std::string friendsListPassLevel(int level) {
    constexpr int FriendsExamined = 5;

    std::string names;
    const char* separator = "";
    const int count = std::min(key::FacebookPlayerCount.get(), FriendsExamined);
    for (int index = 0; index < count; ++index) {
        const std::string id = key::FacebookPlayerId.get(index);
        if (key::FacebookPlayerLastLevel.get(id) > level) {
            names += std::exchange(separator, ", ") + key::FacebookPlayerName.get(id);
        }
    }
    return names;
}

} // namespace facebook
