// The authored interface: the root with its camera and aspect fitter, the GUI controller, the
// title screen, the score display and the round menu buttons of the play band.
#pragma once

class GUIController_Imp;

// "GUI" as a scene root with everything under it wired as an editor would. Initialize is left
// to Main.
GUIController_Imp* BuildGUI();
