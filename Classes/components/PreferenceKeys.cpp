/*
 * Defines the persistent values, each with its name and the default that stands until something is
 * stored. The first template argument is the type of the value, and the ones after it are the keys
 * that pick one entry, as when the saved game asks GateUnlocked for a given episode. Audio
 * switches and gate states are read from here, while level results are kept in the saved game
 * file.
 */
#include "components/PreferenceKeys.h"

namespace preferences::key {

const qo::DataInfo<int> AppLaunchCount("AppLaunchCount", 0);
const qo::DataInfo<int> LastLifeMark("LastLifeMark", 0);
// Stored as a bool, which has room for just the two enumerators: LastPlayed is false and Next is
// true. A third one would need another stored type.
const qo::DataInfo<LookAtLevel> LookAtMode("LookAtMode", LookAtLevel::Next);
// Starts at 1 because levels are numbered from 1, so the default already names a real level.
const qo::DataInfo<int> LastPlayedLevel("LastPlayedLevel", 1);
// Both switches start on, so sound and music play until the player turns them off.
const qo::DataInfo<bool> SoundEnabled("SoundEnabled", true);
const qo::DataInfo<bool> MusicEnabled("MusicEnabled", true);
const qo::DataInfo<int, int> FirstPlayTime("FirstPlayTime", 0);
const qo::DataInfo<int, int> PlayedTimes("PlayedTimes", 0);
// Stored as a bool as well, with Facebook as false and GooglePlus as true.
const qo::DataInfo<SocialNetwork> CurrentSocialNetwork("CurrentSocialNetwork",
                                                       SocialNetwork::Facebook);
const qo::JniDataInfo<int> InvitableFriendCount("InvitableFriendCount", 0);
const qo::JniDataInfo<std::string, int> InvitableFriendId("InvitableFriendId", "");
const qo::JniDataInfo<std::string, int> InvitableFriendName("InvitableFriendName", "");
const qo::JniDataInfo<std::string, int> InvitableFriendAvatarUrl("InvitableFriendAvatarUrl", "");
const qo::JniDataInfo<int> FacebookPlayerCount("FacebookPlayerCount", 0);
const qo::JniDataInfo<std::string, int> FacebookPlayerId("FacebookPlayerId", "");
const qo::JniDataInfo<std::string, std::string> FacebookPlayerName("FacebookPlayerName", "");
const qo::JniDataInfo<std::string, std::string> FacebookPlayerGoogleId("FacebookPlayerGoogleId",
                                                                       "");
// Takes the friend's id first and the level second, so one friend has a separate score for every
// level.
const qo::JniDataInfo<int, std::string, int> FacebookPlayerScore("FacebookPlayerScore", 0);
const qo::JniDataInfo<int, std::string> FacebookPlayerLastLevel("FacebookPlayerLastLevel", 0);
const qo::JniDataInfo<std::string, std::string> FacebookPlayerImageUrl("FacebookPlayerImageUrl",
                                                                       "");
const qo::DataInfo<int, std::string> ReceivedHeartCount("ReceivedHeartCount", 0);
const qo::DataInfo<int, std::string> AskForLifeCount("AskForLifeCount", 0);
// The gate is named by its episode, so the same friend can have a separate flag at each gate.
const qo::DataInfo<bool, const Episode&, std::string> RequestHelpUnlockGate("RequestHelpUnlockGate",
                                                                            false);
const qo::DataInfo<bool, const Episode&, std::string>
    FriendAcceptHelpUnlockGate("FriendAcceptHelpUnlockGate", false);
// Has no friend id among its keys: it is one number per gate, stored apart from the flags of the
// single friends.
const qo::DataInfo<int, const Episode&> NumAcceptHelpUnlockGate("NumAcceptHelpUnlockGate", 0);
const qo::JniDataInfo<int> GooglePlayerCount("GooglePlayerCount", 0);
const qo::JniDataInfo<std::string, int> GooglePlayerId("GooglePlayerId", "");
const qo::JniDataInfo<std::string, std::string> GooglePlayerName("GooglePlayerName", "");
const qo::JniDataInfo<std::string, std::string> GooglePlayerFacebookId("GooglePlayerFacebookId",
                                                                       "");
const qo::JniDataInfo<int, std::string, int> GooglePlayerScore("GooglePlayerScore", 0);
const qo::JniDataInfo<std::string, std::string> GooglePlayerImageUrl("GooglePlayerImageUrl", "");
const qo::DataInfo<int, const Episode&, int> SecretItemCount("SecretItemCount", 0);
const qo::DataInfo<int> GiftBoxLastUsedMark("GiftBoxLastUsedMark", 0);
// False by default, so getNextLevel() stops at an episode's last level until this is set for that
// episode.
const qo::DataInfo<bool, const Episode&> GateUnlocked("GateUnlocked", false);
const qo::DataInfo<int, const Episode&> LockedGateBeginTime("LockedGateBeginTime", 0);
const qo::DataInfo<bool> IsLevelAboutToFail("IsLevelAboutToFail", false);
const qo::DataInfo<int, std::string> AchievementCounter("AchievementCounter", 0);
const qo::DataInfo<std::string> ListGiftCodeUsed("ListGiftCodeUsed", "");
const qo::JniDataInfo<bool> InstallationSaved("InstallationSaved", false);
const qo::DataInfo<std::string> GiftCodeRefer("GiftCodeRefer", "");
const qo::DataInfo<int> FailCounter("FailCounter", 0);
const qo::DataInfo<bool, unsigned long long> GivePowerUpItem("GivePowerUpItem", false);
const qo::DataInfo<bool, int> RateAtLevel("RateAtLevel", false);
// This enum has four values and, unlike the two above, no bool as its stored type, which could not
// tell them apart.
const qo::DataInfo<GReviewState> CurrentReviewState("CurrentReviewState", GReviewState::None);

} // namespace preferences::key
