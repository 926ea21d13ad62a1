// The authored pop-up layer: the controller with its dimmer and the quit, pause, settings,
// rating and social-page panels, each with its closed and open markers.
#pragma once

#include "engine/scene.h"

class PopUpController_Imp;

// "PopUpController" under `guiRoot`: the dimmer "_alphaScreen" (a black touch shield above
// every screen), and the panels "PopUp_Quit", "PopUp_Pause", "PopUp_Settings",
// "PopUp_RequestRating" and "PopUp_RequestFacebook", every widget's and button's object named
// after its field. The how-to-play pop-up is left unset for the caller; Initialize is left to
// the GUI controller.
PopUpController_Imp* BuildPopUps(Transform* guiRoot);
