/*
 * Writes saved progress for a test and finds labels in the running scene by what is visible.
 * `subtree` flattens the scene, `findAll` in the header picks a class from that list, and the text
 * methods then drop what is hidden.
 */
#include "support/game/GameTest.h"

#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "engine/text/Label.h"

#include <ranges>

namespace support {

namespace {

bool isOnShow(const engine::Node* node) {
    // A node counts only if all its ancestors are visible too; the null above the root ends the
    // climb.
    return !node || (node->isVisible() && isOnShow(node->parent()));
}

} // namespace

void GameTest::completeLevels(int lastLevel, int stars) {
    engine::ValueMap levels;
    for (int level = 1; level <= lastLevel; ++level) {
        levels[std::to_string(level)] = engine::ValueMap{{"score", 1000}, {"bonus", stars}};
    }
    engine::ValueMap data = preferences::getGameData();
    // Swaps the whole table of levels but keeps the other game data.
    data["levels"] = levels;
    preferences::saveGameData(data);

    for (const Episode& episode : Episode::List) {
        // Writes every gate, so a lower `lastLevel` shuts gates again. An episode that ends at
        // level 15 opens from 16 on, not at 15.
        preferences::key::GateUnlocked.set(lastLevel > episode.getLastLevel(), episode);
    }
}

std::vector<std::string> GameTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const engine::Label* label : findAll<engine::Label>()) {
        if (isOnShow(label)) {
            texts.push_back(label->string());
        }
    }
    return texts;
}

void GameTest::tapText(const std::string& text) {
    const std::vector<engine::Label*> labels = findAll<engine::Label>();
    for (const engine::Label* label : labels | std::views::reverse) {
        if (isOnShow(label) && label->string() == text) {
            tap(label);
            return;
        }
    }
    // Does not stop the test, which goes on without a tap.
    ADD_FAILURE() << '"' << text << "\" is not among " << testing::PrintToString(visibleTexts());
}

std::vector<engine::Node*> GameTest::subtree(engine::Node& root) {
    std::vector<engine::Node*> nodes{&root};
    for (engine::Node* child : root.children()) {
        std::ranges::copy(subtree(*child), std::back_inserter(nodes));
    }
    return nodes;
}

} // namespace support
