// The cameras of the play field: the main camera that looks at the field, and a filter camera
// that can show the main camera's picture through a grayscale material. The controller owns
// the two effects that play on them, the shake and the fade to gray, and applies both in the
// late update, after every per-frame update of the frame.
//
// A shake offset lasts exactly one frame: the late update moves the camera by the offset the
// shake task set this frame and forgets it, so the camera is back at rest as soon as no task
// sets a new one.
#pragma once

#include <memory>

#include "engine/math.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "task/Action.h"
#include "task/Task.h"
#include "task/TaskSlot.h"

class CameraController : public Behaviour {
public:
    // Once, when the in-game controller is set up: sizes the filter camera and its quad to the
    // screen, prepares the filter material and the main camera.
    void Initialize();
    // At every reset of the in-game controller: filter off, main camera on the screen, at rest.
    void Reset();
    // Shows the picture through the filter and fades its gray amount from start to end over
    // duration seconds of scaled time; onEnd runs when the fade has ended.
    void SetGrayScale(float startRatio, float endRatio, float duration, Action<> onEnd);
    // Shakes the camera for duration seconds of scaled time, the amplitude (a fraction of half
    // the visible width) fading from start to end; onEnd runs when the shake has ended.
    void Tilt(float startAmplitude, float endAmplitude, float duration, Action<> onEnd);

    void LateUpdate() override;

    // Authored with the scene.
    Camera* _rtCamera = nullptr;
    Renderer* _rtRenderer = nullptr;

    TaskSlot _thread_Director_GrayScale;
    TaskSlot _thread_Director_Tilt;

protected:
    virtual void Initialize_Cameras() = 0;
    virtual void Reset_Cameras() = 0;
    virtual void SetRenderTexture(RenderTexture* texture) = 0;
    virtual void SetTilt(Vector3 tilt) = 0;
    virtual void UpdateCameras() = 0;

private:
    Task Direct_GrayScale(float startRatio, float endRatio, float duration, Action<> onEnd);
    Task Director_Tilt(float startAmplitude, float endAmplitude, float duration, Action<> onEnd);
    Material* FilterMaterial() const;
    void SetLuminosityAmount(float amount);
    void SetFilterActive(bool active);

    // The picture the main camera draws while the filter is on; replaced by each fade.
    std::unique_ptr<RenderTexture> _renderTexture;
    Random _random_Shake = Random::ForStream("CameraShake");

public:
    // Seeds the shake from the seed of the game that starts.
    void SeedRandom(uint64_t gameSeed);
    // The shake's generator, for state hashes.
    const Random& _Random_Shake() const { return _random_Shake; }
};
