#pragma once

#include <functional>
#include <string>

namespace engine {

/// Shows a web address in the player's browser. False when it cannot be opened, as is the case for
/// the links of phone apps and for everything else but http and https.
bool openUrl(const std::string& url);

/// Stands in for the browser; an empty function brings the real one back.
void setBrowser(std::function<bool(const std::string& url)> browser);

} // namespace engine
