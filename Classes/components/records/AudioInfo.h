#pragma once

#include "components/records/Markers.h"
#include "support/QONonCopyable.h"

#include <array>
#include <string>

class Episode;

/// A constant record that names a sound for the `AudioManager`.
class AudioInfo : public qo::NonCopyable, public Comparable, public Categorizable {
public:
    explicit AudioInfo(std::string fileName, float volume = 1)
        : fileName_(std::move(fileName)), volume_(volume) {}
    virtual ~AudioInfo() = default;

    virtual int getMask() const = 0;

    const std::string& getFileName() const { return fileName_; }

    /// Playback does not read it: each channel has one level.
    float getVolume() const { return volume_; }

private:
    std::string fileName_;
    float volume_;
};

/// A tune.
class BgmInfo : public AudioInfo {
public:
    static constexpr int Mask = 1;

    /// Stands for no music; it has no file.
    static const BgmInfo None;
    static const BgmInfo Home;

    /// An episode is also the music of its season.
    static const Episode& Spring;
    static const Episode& Autumn;
    static const Episode& Winter;
    static const Episode& Summer;

    using AudioInfo::AudioInfo;

    int getMask() const override { return Mask; }
};

/// A sound effect.
class SfxInfo final : public AudioInfo {
public:
    static constexpr int Mask = 2;

    static const SfxInfo ButtonClick;
    static const SfxInfo BreakWood;
    static const SfxInfo Wrong;
    static const SfxInfo BurstBubble;
    static const SfxInfo AnimalTouchBubble;
    static const SfxInfo AnimalTouchFood;
    static const SfxInfo AnimalBurn;
    static const SfxInfo AnimalTouchItem;
    static const SfxInfo Win;
    static const SfxInfo Lose;
    static const SfxInfo IceBreak;
    static const SfxInfo Balloon;
    static const SfxInfo MagicHole;
    static const SfxInfo Money;
    static const SfxInfo Bear;
    static const SfxInfo Water;
    static const SfxInfo TreeImpack1;
    static const SfxInfo TreeImpack2;

    /// By the number of the star, from 0.
    static const std::array<SfxInfo, 3> Star;

    using AudioInfo::AudioInfo;

    int getMask() const override { return Mask; }
};
