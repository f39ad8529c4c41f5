#pragma once

/// What the game can ask of the program that runs it. Both take effect when the frame is over.
namespace Application {

void Quit();
/// Ends this game in good order but without a quit notice, resets all class-wide state and starts again from the
/// first scene.
void Restart();

} // namespace Application
