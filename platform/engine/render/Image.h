#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>

namespace engine {

/// A picture in memory that several owners can share. Engine thread only.
class Image : public Ref {
public:
    static Image* create(Bitmap bitmap);

    /// Decodes PNG, JPEG or a texture archive. Null, without a log line, when the data is none of
    /// these or is damaged.
    static Image* createFromData(std::string_view data);

    explicit Image(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }

    /// The pixels, which may be changed in place.
    Bitmap& bitmap() { return bitmap_; }
    const Bitmap& bitmap() const { return bitmap_; }

    /// Writes to a full path. A failure is logged.
    bool savePng(const std::string& path) const;

private:
    Bitmap bitmap_;
};

} // namespace engine
