/*
 * Resolves an achievement's name through the settings at each conversion, throwing if absent.
 */
#include "services/Achievements.h"

#include "GameSettings.h"

achievement::Id::operator const std::string&() const {
    return GameSettings::get().achievements.at(name);
}
