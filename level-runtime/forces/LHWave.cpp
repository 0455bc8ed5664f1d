/*
 * Gives the depth of a wave at an x and moves the wave on. `step` changes the amplitude, the phase
 * and both ends, `valueAt` reads them, and `isOver` checks the same state.
 */
#include "forces/LHWave.h"

#include "engine/core/Geometry.h"

using engine::Pi;

float LHWave::sinEaseOut(float time, float start, float change, float duration) {
    return start + change * std::sin(time / duration * Pi / 2);
}

float LHWave::sinEaseInOut(float time, float start, float change, float duration) {
    return start - change / 2 * (std::cos(Pi * time / duration) - 1);
}

float LHWave::valueAt(float x) const {
    if (x < left || x > right) {
        return 0;
    }
    float value = amplitude * (waveFunction ? waveFunction((x - left + phase) / length) : 1);
    if (envelopeEase) {
        const float halfWidth = (right - left) / 2;
        const float fromCenter = std::trunc(std::abs(x - (left + halfWidth)));
        // At the centre the value is kept, and at the ends it is eased away: with `sinEaseOut`, a
        // value of 6 falls to 0 at `halfWidth`.
        value = envelopeEase(fromCenter, value, -value, halfWidth);
    }
    return std::isfinite(value) ? value : 0;
}

void LHWave::step() {
    if (amplitudeEase) {
        // The count goes up after it is used, so the first step has time 0.
        amplitude = amplitudeEase(static_cast<float>(stepCount++), startAmplitude, -startAmplitude,
                                  static_cast<float>(duration));
    }
    phase += phaseSpeed;
    left += velocity;
    right += velocity;
}

bool LHWave::isOver(float waterWidth) const {
    return (amplitudeEase && stepCount >= duration) || (right <= 0 && velocity <= 0) ||
           (left >= waterWidth && velocity >= 0);
}
