#pragma once

#include "services/ParseEvents.h"

#include <string>

/// The road to the Java class `ParseManager`, which keeps the cloud copy of the saved game.
/// Outcomes come back as `parse::event`s. A Java exception is thrown as `qo::JniException`.
namespace parse {

void submitGameData();
void retrieveGameData();
void resetGameData();

/// Brings the device and the cloud copy up to date with each other; no event follows.
void syncGameData();

/// The answers to `event::ShowChooseAccountDialog`: keep this device's data, or take the account's.
void handleLoginFacebookLaterAtNewDevice(bool keepCurrent);
void handleLoginGoogleLaterAtNewDevice(bool keepCurrent);

void findGiftcode(const std::string& code);
void saveGiftCode(const std::string& code, const std::string& owner, const std::string& item,
                  int amount);
void increaseNumUserAcceptReferCode(const std::string& code);
void resetAcceptReferCode(const std::string& code);
void checkAcceptReferCode(const std::string& code);

} // namespace parse
