// The four panels fully open over the dimmer, in English and Korean, drawn by the software
// renderer and checked at telling pixels. With PLIMBO_POPUP_PICTURES=DIR in the environment
// the pictures are also written there as PNG files, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PopUpFixture.h"
#include "look/FontHolder.h"
#include "platform/render/Picture.h"

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PopUpPicture : public PopUpTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        const bool korean = GetParam() == SystemLanguage::Korean;
        FontHolder::_currentFont =
            FontHolder::FindFont(korean ? FontHolder::KoreanSource : FontHolder::EnglishSource);
        ASSERT_NE(FontHolder::_currentFont, nullptr);
        TextSet::Initialize(GetParam());
        PopUpController::Initialize(nullptr);
        // The authored colors of the undecorated pills land when the scene starts.
        Scene::AwakeAndStartNewBehaviours();
    }
    void TearDown() override {
        FontHolder::_currentFont = nullptr;
        PopUpTest::TearDown();
    }

    void Show(PopUp* popUp) {
        PopUpController::Reset();
        PopUpController::OpenPopUp_Immediately(popUp);
        Step();
        for (UILabel* label : UIFindActive<UILabel>(popUp->gameObject())) {
            label->font = FontHolder::GetFont();
        }
    }

    void Render(const std::string& name) {
        ASSERT_TRUE(picture.Render());
        if (const char* dir = std::getenv("PLIMBO_POPUP_PICTURES")) {
            const char* language = GetParam() == SystemLanguage::Korean ? "_ko" : "_en";
            ASSERT_TRUE(
                RenderSceneToPng(std::string(dir) + "/" + name + language + ".png", 1080, 1920));
        }
    }

    // The pixel at a point of the layout (1280 x 1920 units letterboxed into the picture).
    Rgba At(Vector2 ui) const {
        return picture.AtCentred(ui, static_cast<float>(kHeight) / UIRoot::kHeight);
    }
    static void ExpectNear(Rgba seen, Color wanted, int tolerance, const std::string& what) {
        EXPECT_NEAR(seen.r, wanted.r * 255.0f, tolerance) << what;
        EXPECT_NEAR(seen.g, wanted.g * 255.0f, tolerance) << what;
        EXPECT_NEAR(seen.b, wanted.b * 255.0f, tolerance) << what;
    }

    HeadlessSystem screen{{.screenWidth = kWidth, .screenHeight = kHeight, .dataDirectory = "./"}};
    Picture picture{kWidth, kHeight};
};

// Each panel: its frame on the left edge, its dark body inside, and the dimmed screen outside.
TEST_P(PopUpPicture, PanelsShowFrameBodyAndDimmer) {
    System::Install(&screen);
    const struct {
        const char* name;
        PopUp* popUp;
    } panels[] = {{"quit", controller->_quit},
                  {"pause", controller->_pause},
                  {"rating", controller->_requestRating},
                  {"facebook", controller->_requestFacebook}};
    for (const auto& panel : panels) {
        Show(panel.popUp);
        Render(panel.name);
        ExpectNear(At({-440.0f + 3.0f, 0.0f}), ColorSet::_Color_ButtonFrame(), 24, panel.name);
        ExpectNear(At({-440.0f + 30.0f, 0.0f}), ColorSet::_Color_ButtonBase(), 24, panel.name);
        const Rgba outside = At({-600.0f, 900.0f});
        EXPECT_LT(outside.r + outside.g + outside.b, 3 * 80) << panel.name;
    }
    System::Install(&system);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopUpPicture,
                         testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                         [](const auto& param) {
                             return param.param == SystemLanguage::Korean ? "Korean" : "English";
                         });
}  // namespace
