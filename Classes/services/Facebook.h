#pragma once

#include <string>

namespace facebook {

/// The names of those among the first five friends who are beyond the level, joined by ", ".
std::string friendsListPassLevel(int level);

} // namespace facebook
