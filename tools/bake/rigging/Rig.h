#pragma once

#include "rigging/Wardrobe.h"

#include <memory>

namespace bake {

/// One skeleton or rig file and the rigs it includes. Each file has a wardrobe of its own, so a
/// region is always dressed by the file that declares its slot.
class Rig {
public:
    /// `name` is what the file is included as, and empty for the skeleton itself.
    Rig(const Path& file, const std::string& name, const Sources& sources, int depth = 0);

    const Json& source() const { return source_; }

    /// The baked form: included rigs merged in under their prefixes, and every skin spelled out.
    /// The symbols that it shows are added to `symbols`.
    Json flatten(Symbols& symbols);

private:
    /// Notes that an animation shows `region` on `slot`; returns the region's baked name.
    std::string useRegion(const std::string& slot, const std::string& region);

    Json source_;
    Wardrobe wardrobe_;
    std::map<std::string, std::unique_ptr<Rig>> includes_;
};

} // namespace bake
