// The authored cameras: the main camera that looks at the field and the filter camera that
// shows the main camera's picture through a grayscale quad, under one object that carries the
// camera controller.
#pragma once

#include "engine/scene.h"

class CameraController_Imp;

// "Cameras" with its controller; children "Main Camera" (the scene's main camera, at
// (0, 0, -10), drawing the Default layer) and "RT Camera" (inactive until a gray fade; it draws
// only the Filter layer, where its child "RT Quad" shows the main camera's picture).
CameraController_Imp* BuildCameraRig(Transform* parent = nullptr);
