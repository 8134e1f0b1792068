#pragma once

namespace tandril {

class csDrossel;
class RateMeMenu;

namespace content {

// Adds the main camera, touch input, the hero's controller, the enemies and the rival to the scene, and hands the run
// controller its runners. The character registry must be in the scene already.
void BuildRunners(csDrossel& runController, RateMeMenu& rateMe);

}  // namespace content
}  // namespace tandril
