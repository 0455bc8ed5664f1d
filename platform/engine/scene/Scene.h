#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows. It has the size of the window and scales about its middle.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

} // namespace engine
