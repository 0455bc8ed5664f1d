#pragma once

#include "picture/Bitmap.h"

#include <string>

namespace bake {

std::string encodePng(const Bitmap& bitmap);

/// What is transparent turns black.
std::string encodeJpeg(const Bitmap& bitmap);

/// A compressed PVR texture; docs/assets.md describes it.
std::string encodePvrCcz(const Bitmap& bitmap);

} // namespace bake
