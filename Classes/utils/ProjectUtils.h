#pragma once

#include <string>

/// What the game asks of the app around it.
class ProjectUtils {
public:
    ProjectUtils() = delete;

    static bool isNetworkAvailable();
    static std::string getUniqueIdDevice();

    /// Ends the game.
    static void finishActivity();
};
