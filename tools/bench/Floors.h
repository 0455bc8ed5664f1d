#pragma once

#include "Gauges.h"

/// What the machine needs with no game at all.
namespace bench {

/// Milliseconds for a frame of three blended, textured full-screen layers in plain OpenGL.
Figures bareLayers();

/// A Java VM with an empty window: milliseconds to its first picture, and its peak MiB.
Figures bareStart();

} // namespace bench
