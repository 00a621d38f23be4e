#pragma once

#include <string>
#include <vector>

class Driver;

/// Whether the main screen leaves the farm readable and within reach wherever the player scrolls.
namespace Clearance {

/// Moves the farm's camera from the top to its lower limit and back to where it was, and at each height lists the
/// interface elements that lie on a farm control's touch area or on a label on the farm, the farm labels whose letters
/// cross, the farm labels whose letters a picture painted over them hides in part, and the pieces of the main screen
/// that lie on what another piece gives to read or touch. The labels and pieces are also looked at where the scene left
/// the camera, first. Only what is wholly within the farm's view counts: the band between the top strip and the tab
/// bar, with what hangs from them. Does nothing unless the main screen is the front screen.
std::vector<std::string> SweepFarm(Driver& driver);

/// The labels on the farm, wholly on the screen, whose letters a picture painted over them hides in part, such as a
/// worker's head over another's load.
std::vector<std::string> FindHiddenFarmLabels();

/// While the dialogue overlay lifts a button for the player to press, its pointing hand and the speaker's bubble must
/// leave that button, and so its price, in view.
std::vector<std::string> FindCoveredTarget();

} // namespace Clearance
