#pragma once

/// One wave on an `LHWater`. Its x runs from the water's left edge, and its values are the points
/// by which it lowers the surface. Its time is counted in steps, one a frame.
struct LHWave {
    /// The value at `time` of a change by `change` from `start` that takes `duration`.
    using Ease = float (*)(float time, float start, float change, float duration);

    static float sinEaseOut(float time, float start, float change, float duration);
    static float sinEaseInOut(float time, float start, float change, float duration);

    /// 0 outside the wave, and for a wave without length, width or time.
    float valueAt(float x) const;
    void step();
    /// Whether it has faded, or has left a water of that width for good.
    bool isOver(float waterWidth) const;

    /// The wave is `amplitude * waveFunction((x - left + phase) / length)`.
    float (*waveFunction)(float) = nullptr;
    float length = 0;
    float amplitude = 0;
    float phase = 0;
    float phaseSpeed = 0;

    /// Where the wave is, and how far that moves in a step.
    float left = 0;
    float right = 0;
    float velocity = 0;
    /// If set, flattens the wave from its centre to its ends.
    Ease envelopeEase = nullptr;

    /// If set, fades the wave from `startAmplitude` within `duration` steps.
    Ease amplitudeEase = nullptr;
    float startAmplitude = 0;
    int duration = 0;
    int stepCount = 0;
};
