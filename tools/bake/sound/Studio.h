#pragma once

#include "core/Workbench.h"
#include "sound/Waveform.h"

namespace bake {

/// Turns text into sound and sound into files, with the installed programs.
class Studio {
public:
    struct Performance {
        Waveform sound; ///< It rings on after the score is over.
        double scoreSeconds;
    };

    /// Plays an ABC score in a small room. Whatever abc2midi warns of is a fault.
    Performance perform(const std::string& score) const;

    /// Mixes the lines of a recipe, each a chain of SoX effects that starts from silence.
    Waveform synthesize(const std::string& recipe) const;

    std::string encodeWav(const Waveform& sound) const;

    /// The file records the encoder's padding, so that a player loops it without a gap.
    std::string encodeMp3(const Waveform& sound) const;

private:
    Waveform runSox(const std::string& input, const std::string& effects) const;

    Workbench bench_;
};

} // namespace bake
