#include "components/records/KelvaroGame.h"

#include "GameSettings.h"

const KelvaroGame& KelvaroGame::at(int index) {
    return GameSettings::get().promotedGames.at(static_cast<std::size_t>(index));
}
