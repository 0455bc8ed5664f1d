/*
 * Builds scenes that take their size from the director's window at the moment of construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setPositionedByCorner(true);
    Node::setAnchor(Center);
    Node::setContentSize(Director::instance().windowSize());
}

} // namespace engine
