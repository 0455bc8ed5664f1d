#pragma once

class GameScene;

namespace engine {
class Node;
}

/// How ice and balloons answer to being touched.
namespace surfaces {

/// The ice holds for two seconds, then cracks, and a second later is gone.
void breakIce(GameScene& scene, engine::Node& ice);

/// Has the segments below `balloon` wobble. False when they have only just begun to.
bool bounceBalloon(GameScene& scene, engine::Node& balloon);

} // namespace surfaces
