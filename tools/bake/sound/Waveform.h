#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Stereo sound, as left and right samples in turn. Levels are in decibels below full scale.
class Waveform {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    Waveform() = default;
    /// From raw 32-bit floats, which is also what `bytes` gives.
    explicit Waveform(std::string_view bytes);
    std::string bytes() const;

    void mix(const Waveform& other);

    /// Cuts it to `seconds`, and lays what rang on beyond that over the beginning.
    void foldIntoLoop(double seconds);

    /// Removes the silence at both ends.
    void trim();

    double level() const;
    /// The level of the loudest stretch of that length.
    double loudestLevel(double seconds) const;
    double peakLevel() const;
    void amplify(double decibels);

private:
    std::vector<float> samples_;
};

} // namespace bake
