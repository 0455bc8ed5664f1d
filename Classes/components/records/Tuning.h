#pragma once

/// Points per second of game time.
constexpr float BirdSpeed = 150;

/// Metres per second squared.
constexpr float WorldVerticalGravity = -25;

/// Seconds until the gift box is full again, and until a locked gate opens for free.
constexpr int GiftBoxWaitingDuration = 21600;
constexpr int LockGateWaitingDuration = 86400;

constexpr int GiftBoxGemCount = 30;

constexpr int SecretItemAppearancePercentage = 5;
constexpr int MaxSecretItemUsage = 3;
constexpr int SecretItemGemValue = 10;
constexpr int SecretItemLifeValue = 3;

/// Opens every level and gate, for trying things out.
constexpr bool UnlockAll = false;
