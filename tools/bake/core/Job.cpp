/*
 * Uses finished products as their own inputs, so a changed path or content changes the
 * fingerprint.
 */
#include "core/Job.h"

namespace bake {

Recipe readyMade(Products products) {
    std::string inputs;
    for (const auto& [path, content] : products) {
        inputs += path.string() + content;
    }
    return {std::move(inputs), [products = std::move(products)] { return products; }};
}

} // namespace bake
