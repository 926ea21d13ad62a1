// Pictures of the seven tutorial pages, fully open over the opaque dimmer, in English and
// Korean. With PLIMBO_HOWTOPLAY_PICTURES=DIR in the environment they are written there as PNG
// files, to be looked at; without it the pages are only laid out and drawn off screen.
#include <cstdlib>
#include <string>

#include "look/FontHolder.h"
#include "platform/render/Picture.h"
#include "platform/sdl/render/UITextMeasure.h"
#include "scene/FaderTemplate.h"
#include "scene/HowToPlayTemplate.h"
#include "ui/howtoplay/HowToPlay.h"
#include "ui/screens/ScreensFixture.h"

namespace {

class HowToPlayPictureTest : public ScreensTest,
                             public testing::WithParamInterface<SystemLanguage> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        const bool korean = GetParam() == SystemLanguage::Korean;
        TextSet::Initialize(GetParam());
        FontHolder::_currentFont =
            FontHolder::FindFont(korean ? FontHolder::KoreanSource : FontHolder::EnglishSource);
        ASSERT_NE(FontHolder::_currentFont, nullptr);
        InstallUITextMeasure();
    }
    void TearDown() override {
        FontHolder::_currentFont = nullptr;
        ScreensTest::TearDown();
    }

    // The opaque black dimmer the tutorial is shown over.
    void AddDimmer() {
        auto* dimmer = GameObject::Create("Dimmer", guiRoot())->AddComponent<UISprite>();
        dimmer->width = static_cast<int>(UIRoot::kWidth);
        dimmer->height = static_cast<int>(UIRoot::kHeight);
        dimmer->color = Color::black();
        dimmer->depth = FaderTemplate::kPopUpLayerDepth;
    }

    // What a frame does before drawing: new behaviours start.
    void Frame() { Scene::AwakeAndStartNewBehaviours(); }

    Picture picture{540, 960};
};

TEST_P(HowToPlayPictureTest, EveryPageDraws) {
    AddDimmer();
    HowToPlay* popUp = BuildHowToPlay(guiRoot());
    popUp->Initialize([] {});
    popUp->Reset();
    popUp->Refresh();
    const char* dir = std::getenv("PLIMBO_HOWTOPLAY_PICTURES");
    const std::string language = GetParam() == SystemLanguage::Korean ? "ko" : "en";
    for (int page = 1; page <= 7; ++page) {
        Frame();
        ASSERT_TRUE(picture.Render()) << page;
        if (dir != nullptr) {
            const std::string path =
                std::string(dir) + "/howtoplay_" + language + "_" + std::to_string(page) + ".png";
            ASSERT_TRUE(RenderSceneToPng(path, 1080, 1920)) << path;
        }
        popUp->_button_ScreenTouch->Click();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HowToPlayPictureTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::Korean),
                         [](const testing::TestParamInfo<SystemLanguage>& param) {
                             return param.param == SystemLanguage::Korean ? "Korean" : "English";
                         });

}  // namespace
