/*
 * Looks up promoted games in the settings; a negative index becomes huge and throws too.
 */
#include "components/records/KelvaroGame.h"

#include "GameSettings.h"

const std::array<KelvaroGame, KelvaroGame::Count>& KelvaroGame::List() {
    return GameSettings::get().promotedGames;
}

const KelvaroGame& KelvaroGame::at(int index) {
    return List().at(static_cast<std::size_t>(index));
}
