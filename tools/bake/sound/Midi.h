#pragma once

#include <string_view>

namespace bake {

/// The seconds up to the end of the bar in which the last note of a MIDI file stops. The file
/// must keep one tempo and one metre.
double midiDuration(std::string_view bytes);

} // namespace bake
