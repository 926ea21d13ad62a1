// The camera controller on the authored rig: the zoom for a stage width on different screens,
// the one-frame shake offsets and the fade to gray through the filter camera.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/CameraController_Imp.h"
#include "game/field/FieldWorld.h"
#include "look/ColorSet.h"
#include "persistence/PlayerSettings.h"
#include "scene/CameraRig.h"

namespace {
// Reduced motion for one test; the settings are kept in memory (the test has no save folder).
struct ReducedMotion {
    ReducedMotion() { PlayerSettings::Set_ReducedMotion(true); }
    ~ReducedMotion() { PlayerSettings::Set_ReducedMotion(false); }
};

class CameraControllerTest : public FieldWorld {
protected:
    void Build(int width, int height) {
        SetScreen(width, height);
        cameras = BuildCameraRig();
        cameras->Initialize();
        cameras->Reset();
        cameras->SetStageWidth(24.0f);
    }
    // One host frame of 1/60 s up to its late update.
    void LateFrame() {
        Frame(1.0 / 60.0);
        cameras->LateUpdate();
    }
    Camera& MainCamera() const { return *cameras->_mainCamera; }
    Material& Filter() const { return *cameras->_rtRenderer->material(); }
    float Gray() const { return Filter().GetFloat("_LuminosityAmount"); }
    bool FilterOn() const { return cameras->_rtCamera->gameObject().activeInHierarchy(); }
    Vector3 Offset() const {
        return MainCamera().transform().localPosition - CameraController_Imp::kRestPosition;
    }

    CameraController_Imp* cameras = nullptr;
};

struct ScreenCase {
    int width;
    int height;
    float orthographicSize;
    float visibleWidth;
};

std::ostream& operator<<(std::ostream& os, const ScreenCase& c) {
    return os << c.width << "x" << c.height;
}

// Screens at least 1.5 times as tall as wide see the stage width exactly; wider ones more.
TEST_F(CameraControllerTest, StageWidthSetsTheZoomForTheScreen) {
    const ScreenCase cases[] = {
        {1080, 1920, 21.333334f, 24.0f},
        {1536, 2048, 18.0f, 27.0f},
        {1280, 1920, 18.0f, 24.0f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c);
        Build(c.width, c.height);
        EXPECT_FLOAT_EQ(MainCamera().orthographicSize, c.orthographicSize);
        EXPECT_FLOAT_EQ(MainCamera().orthographicSize * 2.0f * MainCamera().aspect(),
                        c.visibleWidth);
        EXPECT_EQ(cameras->_currentWidth, 24.0f);
        Scene::Clear();
    }
}

TEST_F(CameraControllerTest, InitializeFitsTheFilterToTheScreen) {
    Build(1080, 1920);
    const float heightRatio = 1920.0f / 1080.0f;
    EXPECT_FLOAT_EQ(cameras->_rtCamera->orthographicSize, heightRatio * 0.5f);
    EXPECT_EQ(cameras->_rtCamera->farClipPlane, 100.0f);
    const Transform& quad = cameras->_rtRenderer->transform();
    ExpectVector(quad.localScale, {1.0f, heightRatio, 0.0f});
    ExpectVector(quad.localPosition, {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(Filter().GetFloat("_LuminosityRatio"), 1.0f);
    EXPECT_EQ(Filter().GetFloat("_LuminosityShift"), 0.0f);
    EXPECT_EQ(MainCamera().backgroundColor, ColorSet::_Color_Background());
    EXPECT_EQ(MainCamera().farClipPlane, 1000.0f);
    EXPECT_EQ(Camera::main(), &MainCamera());
}

// The game-over shake on a 9:16 screen at stage width 24: half the visible width is 12, so
// the offsets start within 0.1 x 12 and shrink toward 0.01 x 12. Each lasts one frame.
TEST_F(CameraControllerTest, ShakeFadesOutOneOffsetPerFrameAndEndsExactlyAtRest) {
    Build(1080, 1920);
    int ended = 0;
    cameras->Tilt(0.1f, 0.01f, 0.6f, [&] { ++ended; });

    LateFrame();  // starts the timer; the camera stays at rest
    EXPECT_EQ(Offset(), Vector3::zero());

    std::vector<float> offsets;
    while (cameras->_thread_Director_Tilt.IsSet()) {
        ASSERT_LT(offsets.size(), 100u);
        LateFrame();
        offsets.push_back(Offset().magnitude());
        EXPECT_EQ(Offset().z, 0.0f);
    }
    // 36 frames of 1/60 s reach 0.6 s; the frame that ends the timer rests the camera.
    ASSERT_EQ(offsets.size(), 36u);
    EXPECT_EQ(offsets.back(), 0.0f);
    offsets.pop_back();
    for (size_t k = 0; k < offsets.size(); ++k) {
        SCOPED_TRACE(k);
        // The amplitude trails the timer by one frame: k frames counted when the k-th is drawn.
        const float envelope = Mathf::Lerp(0.1f, 0.01f, static_cast<float>(k) / 36.0f) * 12.0f;
        EXPECT_LE(offsets[k], envelope + 1e-5f);
    }
    // The frame that ends the timer rests the camera, so the last offset drawn still has 34
    // frames counted: amplitude 0.015, not yet the end amplitude 0.01.
    EXPECT_LE(offsets.front(), 1.2f);
    EXPECT_LE(offsets.back(), 0.18f + 1e-5f);
    EXPECT_GT(offsets.front(), 0.0f);
    EXPECT_EQ(MainCamera().transform().localPosition, Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(ended, 1);

    LateFrame();
    EXPECT_EQ(MainCamera().transform().localPosition, Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(ended, 1);
}

// The camera shakes the same way with reduced motion (taps are mapped through it, and the
// shake's draws go on); only its picture is taken from the rest.
TEST_F(CameraControllerTest, WithReducedMotionThePictureHoldsStillThroughTheShake) {
    Build(1080, 1920);
    const ReducedMotion reduced;
    cameras->Tilt(0.1f, 0.01f, 0.6f, nullptr);
    int shaken = 0;
    while (cameras->_thread_Director_Tilt.IsSet()) {
        ASSERT_LT(shaken, 100);
        LateFrame();
        shaken += Offset() != Vector3::zero() ? 1 : 0;
        EXPECT_EQ(MainCamera().pictureOffset, Vector3::zero() - Offset());
    }
    EXPECT_GT(shaken, 30);
}

TEST_F(CameraControllerTest, WithFullMotionThePictureShakesWithTheCamera) {
    Build(1080, 1920);
    cameras->Tilt(0.1f, 0.01f, 0.6f, nullptr);
    LateFrame();
    LateFrame();
    EXPECT_NE(Offset(), Vector3::zero());
    EXPECT_EQ(MainCamera().pictureOffset, Vector3::zero());
}

// During a level-up zoom the reduced picture stops at the zoom's end while the camera widens
// past it; outside a zoom, and with full motion, the picture is the camera's view.
TEST_F(CameraControllerTest, WithReducedMotionThePictureNeverWidensPastTheZoomsEnd) {
    Build(1080, 1920);
    const struct {
        bool reduced;
        float zoomEnd;
        float width;
        float pictureScale;
    } cases[] = {
        {true, 31.2f, 37.44f, 31.2f / 37.44f},
        {true, 31.2f, 28.0f, 1.0f},
        {true, 0.0f, 37.44f, 1.0f},
        {false, 31.2f, 37.44f, 1.0f},
    };
    const ReducedMotion reduced;
    for (const auto& c : cases) {
        PlayerSettings::Set_ReducedMotion(c.reduced);
        cameras->SetZoomEnd(c.zoomEnd);
        cameras->SetStageWidth(c.width);
        LateFrame();
        EXPECT_FLOAT_EQ(MainCamera().pictureSizeScale, c.pictureScale) << c.width;
        EXPECT_FLOAT_EQ(MainCamera().orthographicSize, c.width * 0.5f * 1920.0f / 1080.0f);
    }
}

TEST_F(CameraControllerTest, GrayFadeStartsUnchangedAndEndsFullyGray) {
    Build(1080, 1920);
    int ended = 0;
    cameras->SetGrayScale(0.0f, 1.0f, 0.6f, [&] { ++ended; });
    EXPECT_TRUE(FilterOn());
    RenderTexture* picture = MainCamera().targetTexture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_EQ(picture->depthBits, 16);
    EXPECT_EQ(Filter().GetTexture("_MainTex"), picture);

    LateFrame();
    EXPECT_EQ(Gray(), 0.0f);
    float previous = 0.0f;
    int frames = 1;
    while (cameras->_thread_Director_GrayScale.IsSet()) {
        ASSERT_LT(frames, 100);
        LateFrame();
        ++frames;
        EXPECT_GE(Gray(), previous);
        previous = Gray();
        EXPECT_EQ(ended, cameras->_thread_Director_GrayScale.IsSet() ? 0 : 1);
    }
    EXPECT_EQ(frames, 37);
    EXPECT_EQ(Gray(), 1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(FilterOn());  // for the rest of the game-over screen

    cameras->Reset();
    EXPECT_FALSE(FilterOn());
    EXPECT_EQ(MainCamera().targetTexture, nullptr);
    EXPECT_EQ(Gray(), 0.0f);
}

TEST_F(CameraControllerTest, ResetAbandonsRunningEffects) {
    Build(1080, 1920);
    int ended = 0;
    cameras->Tilt(0.1f, 0.01f, 0.6f, [&] { ++ended; });
    cameras->SetGrayScale(0.0f, 1.0f, 0.6f, [&] { ++ended; });
    LateFrame();
    LateFrame();
    cameras->Reset();
    for (int i = 0; i < 60; ++i) {
        LateFrame();
    }
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Gray(), 0.0f);
    EXPECT_EQ(MainCamera().transform().localPosition, Vector3(0.0f, 0.0f, -10.0f));
}

TEST_F(CameraControllerTest, ASecondFadeDrawsIntoAFreshPicture) {
    Build(1080, 1920);
    cameras->SetGrayScale(0.0f, 1.0f, 0.6f, {});
    SetScreen(720, 1280);
    cameras->SetGrayScale(0.5f, 1.0f, 0.6f, {});
    RenderTexture* picture = MainCamera().targetTexture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 720);
    EXPECT_EQ(Filter().GetTexture("_MainTex"), picture);
    LateFrame();
    EXPECT_EQ(Gray(), 0.5f);
}

TEST_F(CameraControllerTest, PositionKeepsTheCameraInFrontOfTheField) {
    Build(1080, 1920);
    cameras->SetPosition({3.0f, -2.0f, 7.0f});
    LateFrame();
    EXPECT_EQ(MainCamera().transform().localPosition, Vector3(3.0f, -2.0f, -10.0f));
    cameras->Reset();
    LateFrame();
    EXPECT_EQ(MainCamera().transform().localPosition, Vector3(0.0f, 0.0f, -10.0f));
}

}  // namespace
