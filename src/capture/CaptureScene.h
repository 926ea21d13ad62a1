// The capture scene as an editor would hold it: the resource holders, the camera, and the
// root object with its chain, ball and band templates.
#pragma once

class SS_Main;

// Builds the scene; the root's set-up runs when the host loop starts.
SS_Main* BuildCaptureScene();
