#pragma once

class GameScene;

/// The steps that turn the nodes of a freshly loaded level file into a playable level.
namespace setup {

/// Stretches the backdrops, which are drawn for 3:2, over the window.
void rescaleChildren(GameScene& scene);

/// Gives the magic holes their swirl, and each pair a colour.
void updateHoles(GameScene& scene);

/// Sets the spinners turning the way they will turn an animal.
void updateSpinners(GameScene& scene);

/// Enters the animals and foods in the roster, and notes in the state which animals there are.
void updateMatchers(GameScene& scene);

/// Has the animations of the machinery follow the game speed.
void addSlowAnimations(GameScene& scene);

/// Hands the camera its layers.
void initializeGesture(GameScene& scene);

/// Sets the step and gravity, and applies the physics properties of the file to the bodies.
void initializePhysics(GameScene& scene);

} // namespace setup
