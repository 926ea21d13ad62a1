/*
 * Turns a stage width, a resting position and a tilt into the settings of one orthographic camera.
 * The width reaches the camera at once, while position and tilt are only stored until
 * UpdateCameras adds them up and writes the transform. The tilt is then cleared, so a lasting
 * shake needs SetTilt again before each update.
 */
#include "game/CameraController_Imp.h"

#include "engine/log.h"
#include "game/Calculator.h"
#include "look/ColorSet.h"
#include "persistence/PlayerSettings.h"

namespace {
constexpr float kMainFarClip = 1000.0f;
}  // namespace

void CameraController_Imp::SetStageWidth(float stageWidth) {
    _currentWidth = stageWidth;
    if (_mainCamera != nullptr) {
        _mainCamera->orthographicSize = stageWidth * 0.5f * Calculator::GetScreenHeightRatio();
    }
}

void CameraController_Imp::SetPosition(Vector3 position) {
    // The incoming z is dropped: (2, 3, 7) is stored as (2, 3, -10).
    _cameraPosition = Vector3(position.x, position.y, kRestPosition.z);
}

void CameraController_Imp::Initialize_Cameras() {
    if (_mainCamera == nullptr) {
        Log::Error("CameraController_Imp: the main camera is not set; the field cannot be shown.");
        return;
    }
    _mainCamera->backgroundColor = ColorSet::_Color_Background();
    _mainCamera->farClipPlane = kMainFarClip;
}

void CameraController_Imp::Reset_Cameras() {
    _cameraPosition = kRestPosition;
    _zoomEndWidth = 0.0f;
    SetRenderTexture(nullptr);
}

void CameraController_Imp::SetRenderTexture(RenderTexture* texture) {
    if (_mainCamera != nullptr) {
        _mainCamera->targetTexture = texture;
    }
}

// On screens at least 1.5 times as tall as wide the offset is tilt times half the visible
// width.
void CameraController_Imp::SetTilt(Vector3 tilt) {
    const float size = _mainCamera != nullptr ? _mainCamera->orthographicSize : 0.0f;
    _tiltPosition = tilt * size * Calculator::GetScreenWidthRatio();
}

void CameraController_Imp::UpdateCameras() {
    if (_mainCamera != nullptr) {
        _mainCamera->transform().localPosition = _cameraPosition + _tiltPosition;
        ShowPicture();
    }
    // Cleared only after ShowPicture, which needs the tilt to cancel it out of the picture.
    _tiltPosition = Vector3::zero();
}

void CameraController_Imp::ShowPicture() {
    const bool reduced = PlayerSettings::_ReducedMotion();
    _mainCamera->pictureOffset = reduced ? -_tiltPosition : Vector3::zero();
    const bool pastEnd = _zoomEndWidth > 0.0f && _currentWidth > _zoomEndWidth;
    // With reduced motion, an end of 8 and a current width of 10 give a scale of 0.8.
    _mainCamera->pictureSizeScale = reduced && pastEnd ? _zoomEndWidth / _currentWidth : 1.0f;
}
