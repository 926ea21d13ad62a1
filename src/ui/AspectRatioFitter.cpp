/*
 * Keeps an object's uniform scale matched to the screen. Awake starts a routine that compares the
 * current size with the stored one each frame and recalculates only when they differ.
 */
#include "ui/AspectRatioFitter.h"

#include <algorithm>

#include "platform/system.h"

namespace {
float ScreenWidth() {
    return static_cast<float>(System::screenWidth());
}
float ScreenHeight() {
    return static_cast<float>(System::screenHeight());
}
}  // namespace

// The routine holds this component; it must not outlive it.
AspectRatioFitter::~AspectRatioFitter() {
    RoutineRunner::StopAll(gameObject());
}

void AspectRatioFitter::Awake() {
    _defaultRatio = kDefaultRatio;
    // Set before the routine starts, because the routine scales the object through this pointer.
    _transform = &transform();
    RoutineRunner::Start(gameObject(), Update_Scale());
}

float AspectRatioFitter::ScaleFor(float width, float height, float defaultRatio) {
    // A screen without height (a minimised window) keeps the full layout.
    if (!(height > 0.0f)) {
        return 1.0f;
    }
    // With a factor of 1.5, a 1080 by 1920 screen gives 0.5625 * 1.5 = 0.84375, while 1080 by 1350
    // gives 0.8 * 1.5 = 1.2, which is capped at 1.
    return std::min(width / height * defaultRatio, 1.0f);
}

bool AspectRatioFitter::IsScreenSizeChanged() const {
    return _screenHeight != ScreenHeight() || _screenWidth != ScreenWidth();
}

void AspectRatioFitter::ChangeTransformScale() {
    _screenHeight = ScreenHeight();
    _screenWidth = ScreenWidth();
    const float f = ScaleFor(_screenWidth, _screenHeight, _defaultRatio);
    _transform->localScale = Vector3(f, f, f);
}

Routine AspectRatioFitter::Update_Scale() {
    for (;;) {
        if (IsScreenSizeChanged()) {
            ChangeTransformScale();
        }
        co_yield WaitFrame{};
    }
}
