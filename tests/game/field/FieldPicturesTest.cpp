// Pictures of the field drawn by the software renderer: the frame with two spawn warnings, and
// the same field faded to gray. The files land beside the test program for a look by eye; the
// checks compare regions and colors with a tolerance, never whole images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "game/CameraController_Imp.h"
#include "game/Stage.h"
#include "game/field/FieldWorld.h"
#include "look/ColorSet.h"
#include "platform/render/Picture.h"
#include "scene/CameraRig.h"
#include "scene/StageTemplate.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class FieldPicturesTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        cameras = BuildCameraRig();
        cameras->Initialize();
        cameras->Reset();
        cameras->SetStageWidth(24.0f);
        stage = BuildStage();
        stage->Initialize();
        stage->SetScaleRatio(1.0f);
        ASSERT_NE(picture.surface(), nullptr);
    }

    // Two warnings at their peak, 0.3 s after they were made.
    void ShowTwoWarnings() {
        stage->Direct_Create(MoveDirection::LEFT);
        stage->Direct_Create(MoveDirection::UP);
        for (double frame : {0.0, 0.15, 0.15}) {
            Frame(frame);
            stage->MoveNext();
            cameras->LateUpdate();
        }
    }
    void Render(const std::string& name) {
        ASSERT_TRUE(picture.Render());
        const std::string path = std::string(PLIMBO_FIELD_PICTURES) + "/" + name;
        ASSERT_TRUE(RenderSceneToPng(path + ".png", kWidth, kHeight));
    }
    // The pixel at a world point of the field.
    Rgba At(float x, float y) const {
        const Vector3 screen = cameras->_mainCamera->WorldToScreenPoint({x, y, 0.0f});
        const int px = static_cast<int>(screen.x / 1080.0f * kWidth);
        const int py = kHeight - 1 - static_cast<int>(screen.y / 1920.0f * kHeight);
        return picture.At(px, py);
    }
    static int Spread(Rgba p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}); }

    CameraController_Imp* cameras = nullptr;
    Stage* stage = nullptr;
    Picture picture{kWidth, kHeight};
};

TEST_F(FieldPicturesTest, FrameLinesAndTwoSpawnWarnings) {
    ShowTwoWarnings();
    Render("field_warnings");
    const Rgba background = Bytes(ColorSet::_Color_Background());
    EXPECT_LE(Distance(At(3.0f, -3.0f), background), 6);
    // The frame: a line just outside the top and bottom edges. The side lines lie just outside
    // the view, which on a 9:16 screen is exactly as wide as the field.
    EXPECT_LE(Distance(At(0.0f, -9.95f), Bytes(ColorSet::_Color_Line())), 60);
    EXPECT_LE(Distance(At(-5.0f, 9.95f), Bytes(ColorSet::_Color_Line())), 60);
    // The bands: tinted toward their chain color at the edge, fading toward the inside.
    const Rgba left = At(-11.8f, -4.0f);
    const Rgba top = At(4.0f, 9.7f);
    EXPECT_GT(Distance(left, background), 20);
    EXPECT_GT(Distance(top, background), 20);
    EXPECT_LT(Distance(At(-11.8f, -4.0f), Bytes(ColorSet::_Color_Enemy())),
              Distance(background, Bytes(ColorSet::_Color_Enemy())));
    EXPECT_LT(Distance(At(4.0f, 9.7f), Bytes(ColorSet::_Color_PickUp())),
              Distance(background, Bytes(ColorSet::_Color_PickUp())));
    EXPECT_LT(Distance(At(-8.0f, -4.0f), background), Distance(left, background));
}

TEST_F(FieldPicturesTest, GrayFadeStartsFromTheUnchangedPictureAndEndsGray) {
    ShowTwoWarnings();
    ASSERT_TRUE(picture.Render());
    const Rgba bandBefore = At(-11.8f, -4.0f);
    const Rgba backgroundBefore = At(3.0f, -3.0f);

    cameras->SetGrayScale(0.0f, 1.0f, 0.6f, {});
    Frame(1.0 / 60.0);
    cameras->LateUpdate();
    ASSERT_TRUE(picture.Render());
    EXPECT_LE(Distance(At(-11.8f, -4.0f), bandBefore), 3);
    EXPECT_LE(Distance(At(3.0f, -3.0f), backgroundBefore), 3);

    for (int i = 0; i < 40; ++i) {
        Frame(1.0 / 60.0);
        cameras->LateUpdate();
    }
    Render("field_gray");
    EXPECT_LE(Spread(At(-11.8f, -4.0f)), 3);
    EXPECT_LE(Spread(At(4.0f, 9.7f)), 3);
    EXPECT_LE(Spread(At(3.0f, -3.0f)), 3);
    EXPECT_GT(Spread(bandBefore), 20);
}

}  // namespace
