#pragma once

#include "components/records/Episode.h"
#include "data/QODataInfo.h"
#include "data/QOJniDataInfo.h"

enum class SocialNetwork { Facebook, GooglePlus };
enum class LookAtLevel { LastPlayed, Next };
enum class GReviewState { None, Rated, RemindLater, Declined };

template <>
struct qo::StoredAs<SocialNetwork> {
    using Type = bool;
};

template <>
struct qo::StoredAs<LookAtLevel> {
    using Type = bool;
};

/// The game's persistent values. Times are seconds since 1970. Those of the Java kind are mirrored
/// in the Java class `Preferences`.
namespace preferences::key {

extern const qo::DataInfo<int> AppLaunchCount;

/// The time from which lives regenerate.
extern const qo::DataInfo<int> LastLifeMark;

/// Which level the world map centres on.
extern const qo::DataInfo<LookAtLevel> LookAtMode;
extern const qo::DataInfo<int> LastPlayedLevel;

/// The two switches of the audio manager.
extern const qo::DataInfo<bool> SoundEnabled;
extern const qo::DataInfo<bool> MusicEnabled;

/// By level.
extern const qo::DataInfo<int, int> FirstPlayTime;
extern const qo::DataInfo<int, int> PlayedTimes;

/// The network used for sharing.
extern const qo::DataInfo<SocialNetwork> CurrentSocialNetwork;

/// Friends who can be invited: their number, then each by index.
extern const qo::JniDataInfo<int> InvitableFriendCount;
extern const qo::JniDataInfo<std::string, int> InvitableFriendId;
extern const qo::JniDataInfo<std::string, int> InvitableFriendName;
extern const qo::JniDataInfo<std::string, int> InvitableFriendAvatarUrl;

/// Facebook friends who play: their number, their ids by index, the rest by id (and level).
extern const qo::JniDataInfo<int> FacebookPlayerCount;
extern const qo::JniDataInfo<std::string, int> FacebookPlayerId;
extern const qo::JniDataInfo<std::string, std::string> FacebookPlayerName;
extern const qo::JniDataInfo<std::string, std::string> FacebookPlayerGoogleId;
extern const qo::JniDataInfo<int, std::string, int> FacebookPlayerScore;
extern const qo::JniDataInfo<int, std::string> FacebookPlayerLastLevel;
extern const qo::JniDataInfo<std::string, std::string> FacebookPlayerImageUrl;

/// By friend id: lives received and not yet accepted.
extern const qo::DataInfo<int, std::string> ReceivedHeartCount;

/// By friend id: 1 while the friend asks for a life.
extern const qo::DataInfo<int, std::string> AskForLifeCount;

/// By episode and friend id: the friend asks for help with the gate.
extern const qo::DataInfo<bool, const Episode&, std::string> RequestHelpUnlockGate;

/// By episode and friend id: the friend has helped with the player's gate.
extern const qo::DataInfo<bool, const Episode&, std::string> FriendAcceptHelpUnlockGate;

/// Friends who have helped with the gate.
extern const qo::DataInfo<int, const Episode&> NumAcceptHelpUnlockGate;

/// Google friends who play, kept like the Facebook ones.
extern const qo::JniDataInfo<int> GooglePlayerCount;
extern const qo::JniDataInfo<std::string, int> GooglePlayerId;
extern const qo::JniDataInfo<std::string, std::string> GooglePlayerName;
extern const qo::JniDataInfo<std::string, std::string> GooglePlayerFacebookId;
extern const qo::JniDataInfo<int, std::string, int> GooglePlayerScore;
extern const qo::JniDataInfo<std::string, std::string> GooglePlayerImageUrl;

/// By episode and node tag: how often that secret item was used.
extern const qo::DataInfo<int, const Episode&, int> SecretItemCount;

/// When the gift box was last opened.
extern const qo::DataInfo<int> GiftBoxLastUsedMark;

/// The gate at the end of the episode is open.
extern const qo::DataInfo<bool, const Episode&> GateUnlocked;

/// When the player first stood at the closed gate.
extern const qo::DataInfo<int, const Episode&> LockedGateBeginTime;

/// The level in play was about to be lost.
extern const qo::DataInfo<bool> IsLevelAboutToFail;

/// By series key.
extern const qo::DataInfo<int, std::string> AchievementCounter;

/// Gift codes and the installation, which the Java side looks after.
extern const qo::DataInfo<std::string> ListGiftCodeUsed;
extern const qo::JniDataInfo<bool> InstallationSaved;
extern const qo::DataInfo<std::string> GiftCodeRefer;

/// Levels failed so far.
extern const qo::DataInfo<int> FailCounter;

/// By tutorial flag: that tutorial's free power-up was given.
extern const qo::DataInfo<bool, unsigned long long> GivePowerUpItem;

/// By level: the rating prompt was shown there.
extern const qo::DataInfo<bool, int> RateAtLevel;

/// The answer to the rating prompt.
extern const qo::DataInfo<GReviewState> CurrentReviewState;

} // namespace preferences::key
