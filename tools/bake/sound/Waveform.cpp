/*
 * Edits and measures sound held as one flat list of samples. Edits work in place and keep whole
 * pairs of left and right, since an odd cut would swap the channels from there on. Levels come
 * from squared samples, with a full-scale sample at 0 dB. Silence has no peak, so peakLevel fails
 * on it, and trim with it.
 */
#include "sound/Waveform.h"

#include "core/Files.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

/// What lies this far below the peak is silence: in front, and in the tail.
constexpr double OnsetDepth = -40;
constexpr double TailDepth = -54;
constexpr double ClosingFadeSeconds = 0.01;

// Rounds before it multiplies, so that the count is even: 0.01 s is 441 pairs, or 882 samples.
std::size_t toSamples(double seconds) {
    return std::lround(seconds * Waveform::Rate) * Waveform::Channels;
}

// For amplitudes, hence 20: -40 dB is a factor of 0.01. powerToLevel takes squares, hence 10.
double toFactor(double decibels) {
    return std::pow(10, decibels / 20);
}

double powerToLevel(double power) {
    return 10 * std::log10(power);
}

double square(float sample) {
    return double{sample} * sample;
}

} // namespace

// An incomplete pair at the end is dropped: 20 bytes give 4 samples, not 5.
Waveform::Waveform(std::string_view bytes)
    : samples_(bytes.size() / (sizeof(float) * Channels) * Channels) {
    if (samples_.empty()) {
        fail("it makes no sound");
    }
    std::memcpy(samples_.data(), bytes.data(), samples_.size() * sizeof(float));
}

std::string Waveform::bytes() const {
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

void Waveform::mix(const Waveform& other) {
    samples_.resize(std::max(samples_.size(), other.samples_.size()));
    std::ranges::transform(other.samples_, samples_, samples_.begin(), std::plus());
}

void Waveform::foldIntoLoop(double seconds) {
    const std::size_t length = toSamples(seconds);
    for (std::size_t index = length; index < samples_.size(); ++index) {
        // A tail longer than the loop wraps more than once: with a length of 4, sample 9 lands on
        // 1. The length must not be 0.
        samples_[index % length] += samples_[index];
    }
    samples_.resize(length);
}

void Waveform::trim() {
    const double peak = peakLevel();
    const auto louderThan = [](double level) {
        return [limit = toFactor(level)](float sample) { return std::abs(sample) > limit; };
    };
    const std::size_t first =
        std::ranges::find_if(samples_, louderThan(peak + OnsetDepth)) - samples_.begin();
    const std::size_t end = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(),
                                                           louderThan(peak + TailDepth));
    // The end is rounded up and the start down to whole pairs, so 7 becomes 8 and 5 becomes 4. The
    // end is cut first, because erasing the front would shift it.
    samples_.resize(end + end % Channels);
    samples_.erase(samples_.begin(), samples_.begin() + first / Channels * Channels);

    const std::size_t fade = std::min(samples_.size(), toSamples(ClosingFadeSeconds));
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples_[samples_.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / fade;
    }
}

double Waveform::level() const {
    return loudestLevel(static_cast<double>(samples_.size()) / Channels / Rate);
}

double Waveform::loudestLevel(double seconds) const {
    const std::size_t window = toSamples(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        // The window slides: the new sample's energy comes in, and that of the sample which just
        // left goes out. While the window fills, the sum cannot shrink, so a partial window does
        // not beat the first full one.
        energy += square(samples_[index]) - (index < window ? 0 : square(samples_[index - window]));
        most = std::max(most, energy);
    }
    return powerToLevel(most / window);
}

double Waveform::peakLevel() const {
    double most = 0;
    for (const float sample : samples_) {
        most = std::max(most, square(sample));
    }
    if (most == 0) {
        fail("it makes no sound");
    }
    return powerToLevel(most);
}

void Waveform::amplify(double decibels) {
    const auto factor = static_cast<float>(toFactor(decibels));
    for (float& sample : samples_) {
        sample *= factor;
    }
}

} // namespace bake
