// The camera controller placed in the scene: one orthographic main camera whose zoom follows
// the stage width and which rests at (0, 0, -10) except for the frame-long shake offsets. The
// camera itself always moves the same way, since taps are mapped through it; reduced motion
// only changes the picture taken from it (no shake, no zoom past the end).
#pragma once

#include "game/CameraController.h"

class CameraController_Imp : public CameraController {
public:
    // Zooms so that the stage width fills the view on screens at least 1.5 times as tall as
    // wide; wider screens see 1.5 times the stage width in height and more at the sides.
    void SetStageWidth(float stageWidth);
    // The resting position in the field's plane; the camera stays 10 units in front of it.
    void SetPosition(Vector3 position);
    // The width a running level-up zoom settles on, or 0 when none runs. With reduced motion
    // the picture never widens past it (the zoom's overshoot is not shown).
    void SetZoomEnd(float stageWidth) { _zoomEndWidth = stageWidth; }

    // Authored with the scene; also the scene's main camera, through which taps are converted.
    Camera* _mainCamera = nullptr;

    Vector3 _cameraPosition = kRestPosition;
    Vector3 _tiltPosition;
    float _currentWidth = 0.0f;
    float _zoomEndWidth = 0.0f;

    static constexpr Vector3 kRestPosition{0.0f, 0.0f, -10.0f};

protected:
    void Initialize_Cameras() override;
    void Reset_Cameras() override;
    void SetRenderTexture(RenderTexture* texture) override;
    void SetTilt(Vector3 tilt) override;
    void UpdateCameras() override;

private:
    // What the picture shows of the view: all of it, or with reduced motion the view held still.
    void ShowPicture();
};
