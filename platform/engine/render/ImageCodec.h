#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

/// Reads PNG, JPEG and compressed texture archives (.pvr.ccz), told apart by their first bytes.
/// Damaged or oversized data gives no result. Nothing is logged; any thread may call.
namespace engine::codec {

std::optional<Bitmap> decode(std::string_view data);

/// Only the size, from the header: the result has no pixels.
std::optional<Bitmap> measure(std::string_view data);

bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace engine::codec
