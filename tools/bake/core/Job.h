#pragma once

#include "core/Files.h"

#include <functional>
#include <map>

namespace bake {

/// The contents of baked files, by their paths below the output folder.
using Products = std::map<Path, std::string>;

struct Recipe {
    /// Everything the products depend on; they are made again when its hash changes. A kind whose
    /// work is too slow to do in planning starts it with a revision, to be raised with its code.
    std::string inputs;
    std::function<Products()> make;
};

/// The baking of one source. Jobs are planned and made side by side, on any thread.
struct Job {
    Path source;
    /// Reads the source in every bake, so it must be quick.
    std::function<Recipe()> plan;
};

/// The recipe of products that were quick enough to make while planning.
Recipe readyMade(Products products);

} // namespace bake
