#pragma once

#include <optional>
#include <string_view>

namespace engine::skeleton {

/// Maps the share of time that has passed between two keys to the share of the way gone.
using Easing = float (*)(float);

/// The easing of keys that name none.
float easeSmooth(float time);

std::optional<Easing> findEasing(std::string_view name);

} // namespace engine::skeleton
