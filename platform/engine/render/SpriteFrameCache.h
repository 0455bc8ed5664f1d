#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Value;

/// The frames of the loaded sheets by name, with one reference to each. Engine thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a frame list file, in place of any of the same names. Without `texture`,
    /// the one that the list names is loaded from beside it. A failure adds nothing and gives one
    /// log line.
    bool addFramesFromFile(std::string_view fileName, Texture* texture = nullptr);

    /// The same for a frame list that is already parsed; `source` names it in the log line.
    bool addFrames(const Value& frameList, Texture& texture, std::string_view source);

    /// Null, without a log line, when there is no such frame.
    SpriteFrame* find(std::string_view name) const;

    void removeFramesOf(const Texture* texture);
    void clear() { frames_.clear(); }

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;
};

} // namespace engine
