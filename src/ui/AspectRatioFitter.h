// Shrinks its object in proportion when the screen is narrower than 2:3 (width to height), so
// a layout made for 2:3 stays inside a narrower portrait screen. It watches the screen size
// as a host routine and follows every change within one frame (a rotation, a window resize).
#pragma once

#include "engine/routine.h"
#include "engine/scene.h"

class AspectRatioFitter : public Behaviour {
public:
    // Width to height of the reference layout, as a factor applied to width / height.
    static constexpr float kDefaultRatio = 1.5f;

    float _defaultRatio = kDefaultRatio;
    // The screen size in pixels at the last adjustment; 0 adjusts on the first frame.
    float _screenHeight = 0.0f;
    float _screenWidth = 0.0f;
    Transform* _transform = nullptr;

    ~AspectRatioFitter() override;
    void Awake() override;

    // min(width / height * _defaultRatio, 1) for a screen of that size in pixels.
    static float ScaleFor(float width, float height, float defaultRatio);

    bool IsScreenSizeChanged() const;
    void ChangeTransformScale();

private:
    Routine Update_Scale();
};
