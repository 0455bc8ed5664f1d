#pragma once

#include "picture/Bitmap.h"

#include <string>
#include <vector>

namespace bake {

/// Labelled pictures in rows, on a mid tone that shows both light and dark edges.
class ContactSheet {
public:
    /// Rows wrap at this many pixels.
    static constexpr int RowWidth = 1800;
    static constexpr int Gap = 8;

    void add(const std::string& label, const Bitmap& picture);
    void startRow();
    Bitmap render() const;

private:
    struct Entry {
        std::string label;
        Bitmap picture;
        int x;
        int y;
    };

    std::vector<Entry> entries_;
    int x_ = Gap;
    int y_ = Gap;
    int width_ = Gap;
    int height_ = Gap;
};

} // namespace bake
