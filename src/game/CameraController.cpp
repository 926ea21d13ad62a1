/*
 * Runs a grayscale fade and a camera shake as tasks in two slots, which advance only in
 * LateUpdate. The fade writes its amount into the filter quad's material, while the shake hands an
 * offset to SetTilt. How the main camera is placed and where it draws is left to the derived class
 * through the virtual hooks. Initialize must size the filter view before the first fade, and Reset
 * ends both effects.
 */
#include "game/CameraController.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "platform/system.h"
#include "task/RatioPhase.h"

namespace {
const std::string kMainTex = "_MainTex";
const std::string kLuminosityAmount = "_LuminosityAmount";
const std::string kLuminosityRatio = "_LuminosityRatio";
const std::string kLuminosityShift = "_LuminosityShift";

// The quad's depth has to stay below the far clip distance, or the filter camera would cut it
// away.
constexpr float kFilterQuadDepth = 10.0f;
constexpr float kFilterFarClip = 100.0f;
constexpr int kDepthBits = 16;

float ScreenHeightOverWidth() {
    const int w = System::screenWidth();
    const int h = System::screenHeight();
    return w > 0 && h > 0 ? static_cast<float>(h) / static_cast<float>(w) : 1.0f;
}
}  // namespace

// The filter camera sees a view exactly one unit wide and h / w high, which the quad fills.
void CameraController::Initialize() {
    if (_rtCamera == nullptr || _rtRenderer == nullptr) {
        Log::Error(
            "CameraController: the filter camera or its quad is not set; the picture "
            "cannot fade to gray.");
    }
    const float heightRatio = ScreenHeightOverWidth();
    if (_rtCamera != nullptr) {
        // Orthographic size is half the view's height: a 1000 by 2000 screen gives ratio 2, size 1
        // and a quad scaled to 1 by 2.
        _rtCamera->orthographicSize = heightRatio * 0.5f;
        _rtCamera->farClipPlane = kFilterFarClip;
    }
    if (_rtRenderer != nullptr) {
        _rtRenderer->transform().localScale = Vector3(1.0f, heightRatio, 0.0f);
        _rtRenderer->transform().localPosition = Vector3(0.0f, 0.0f, kFilterQuadDepth);
    }
    if (Material* filter = FilterMaterial()) {
        filter->SetFloat(kLuminosityRatio, 1.0f);
        filter->SetFloat(kLuminosityShift, 0.0f);
    }
    Initialize_Cameras();
}

void CameraController::Reset() {
    // The render texture is kept here; the next fade replaces it.
    SetFilterActive(false);
    SetLuminosityAmount(0.0f);
    _thread_Director_GrayScale.Clear();
    _thread_Director_Tilt.Clear();
    Reset_Cameras();
}

void CameraController::SetGrayScale(float startRatio, float endRatio, float duration,
                                    Action<> onEnd) {
    // The old picture is released only once nothing points at it any more.
    std::unique_ptr<RenderTexture> previous = std::move(_renderTexture);
    _renderTexture =
        std::make_unique<RenderTexture>(System::screenWidth(), System::screenHeight(), kDepthBits);
    if (Material* filter = FilterMaterial()) {
        filter->SetTexture(kMainTex, _renderTexture.get());
    }
    // The filter stays on after the fade ends, so the final gray holds until Reset switches it
    // off.
    SetFilterActive(true);
    SetRenderTexture(_renderTexture.get());
    _thread_Director_GrayScale.Set(
        Direct_GrayScale(startRatio, endRatio, duration, std::move(onEnd)));
}

void CameraController::Tilt(float startAmplitude, float endAmplitude, float duration,
                            Action<> onEnd) {
    _thread_Director_Tilt.Set(
        Director_Tilt(startAmplitude, endAmplitude, duration, std::move(onEnd)));
}

// Shake first, then the fade, then the cameras take this frame's position.
void CameraController::LateUpdate() {
    // An onEnd callback runs inside these ticks, before the cameras are placed for the frame.
    _thread_Director_Tilt.Tick();
    _thread_Director_GrayScale.Tick();
    UpdateCameras();
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first yield.
Task CameraController::Direct_GrayScale(float startRatio, float endRatio, float duration,
                                        Action<> onEnd) {
    RatioPhase phase(duration, TaskClock::Scaled);
    SetLuminosityAmount(startRatio);
    while (phase.Advance()) {
        co_yield nullptr;
        SetLuminosityAmount(Mathf::Lerp(startRatio, endRatio, phase.Ratio()));
    }
    // Set outright, so the fade finishes exactly on endRatio whatever ratio the last step reached.
    SetLuminosityAmount(endRatio);
    Invoke(onEnd);
}

Task CameraController::Director_Tilt(float startAmplitude, float endAmplitude, float duration,
                                     Action<> onEnd) {
    RatioPhase phase(duration, TaskClock::Scaled);
    SetTilt(Vector3::zero());
    while (phase.Advance()) {
        co_yield nullptr;
        // A random point in the unit circle is scaled by the current amplitude: fading from 0.1 to
        // 0, at ratio 0.5 the offset is at most 0.05 long. Each step draws anew, so the
        // generator's state depends on how many frames the shake lasts.
        const Vector2 point = _random_Shake.InsideUnitCircle() *
                              Mathf::Lerp(startAmplitude, endAmplitude, phase.Ratio());
        SetTilt(Vector3(point.x, point.y, 0.0f));
    }
    // The offset is zeroed before onEnd, so a tilt set by the callback is not wiped out.
    SetTilt(Vector3::zero());
    Invoke(onEnd);
}

// The quad's own copy, so the authored grayscale material stays untouched.
Material* CameraController::FilterMaterial() const {
    return _rtRenderer != nullptr ? _rtRenderer->material() : nullptr;
}

void CameraController::SetLuminosityAmount(float amount) {
    if (Material* filter = FilterMaterial()) {
        filter->SetFloat(kLuminosityAmount, amount);
    }
}

void CameraController::SetFilterActive(bool active) {
    if (_rtCamera != nullptr) {
        _rtCamera->gameObject().SetActive(active);
    }
}

void CameraController::SeedRandom(uint64_t gameSeed) {
    // Replaces the whole generator, so draws made before this call do not affect the shakes that
    // follow.
    _random_Shake = Random::ForSeed(gameSeed, "CameraShake");
}
