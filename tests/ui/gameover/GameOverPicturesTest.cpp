// The finished game-over screen drawn by the software renderer, with and without a record,
// signed in and out, in English and Korean, over a stand-in for the grayed field. The checks
// look at a few telling pixels; with PLIMBO_GAMEOVER_PICTURES=DIR in the environment the
// pictures are also written there as PNG files, to be looked at.
#include <cstdlib>
#include <string>

#include "GameOverFixture.h"
#include "engine/render.h"
#include "look/FontHolder.h"
#include "platform/render/Picture.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A mid-gray ball in the top-left corner of the screen, its centre inside the picture.
constexpr Vector2 kCornerBall{-470.0f, 860.0f};

class GameOverPicturesTest : public GameOverTest {
protected:
    void SetUp() override {
        GameOverTest::SetUp();
        ASSERT_NE(picture.surface(), nullptr);
    }
    void TearDown() override {
        FontHolder::_currentFont = nullptr;
        GameOverTest::TearDown();
    }

    // The labels take the font when they are built, so the language comes first.
    void Prepare(SystemLanguage language, HeadlessGameServices::Player player) {
        ClearScene();
        TextSet::Initialize(language);
        FontHolder::_currentFont =
            FontHolder::FindFont(language == SystemLanguage::Korean ? FontHolder::KoreanSource
                                                                    : FontHolder::EnglishSource);
        ASSERT_NE(FontHolder::_currentFont, nullptr);
        AddField();
        Start(RuntimePlatform::Android, player);
    }

    // The camera's background and a few gray balls where the field was.
    void AddField() {
        GameObject* object = GameObject::Create("Main Camera");
        object->transform().localPosition = Vector3(0.0f, 0.0f, -10.0f);
        Camera* camera = object->AddComponent<Camera>();
        camera->isMain = true;
        camera->orthographicSize = 12.0f * 1920.0f / 1080.0f;
        camera->backgroundColor = ColorSet::_Color_Background();
        const struct {
            Vector2 at;
            float diameter;
            float gray;
        } balls[] = {{{-300.0f, 300.0f}, 140.0f, 0.55f}, {{-170.0f, 330.0f}, 110.0f, 0.45f},
                     {{260.0f, -120.0f}, 180.0f, 0.6f},  {{380.0f, -260.0f}, 120.0f, 0.5f},
                     {{-380.0f, -520.0f}, 160.0f, 0.5f}, {{60.0f, 620.0f}, 100.0f, 0.4f},
                     {kCornerBall, 200.0f, 0.5f}};
        for (const auto& ball : balls) {
            GameObject* disc = GameObject::Create("FieldBall", guiRoot());
            disc->transform().localPosition = Vector3(ball.at.x, ball.at.y, 0.0f);
            UISprite* sprite = disc->AddComponent<UISprite>();
            sprite->shape = UISprite::Shape::Pill;
            sprite->width = sprite->height = static_cast<int>(ball.diameter);
            sprite->color = Color(ball.gray, ball.gray, ball.gray, 1.0f);
        }
    }

    void Render(const std::string& name) {
        ASSERT_TRUE(picture.Render());
        if (const char* dir = std::getenv("PLIMBO_GAMEOVER_PICTURES")) {
            ASSERT_TRUE(RenderSceneToPng(std::string(dir) + "/" + name + ".png", 1080, 1920));
        }
    }

    // The pixel at a point of the layout (the 1280 x 1920 layout fills this 9:16 picture's
    // height, so 1920 units are kHeight pixels).
    Rgba At(Vector3 ui) const {
        return picture.AtCentred({ui.x, ui.y}, static_cast<float>(kHeight) / 1920.0f);
    }

    Picture picture{kWidth, kHeight};
};

TEST_F(GameOverPicturesTest, FinishedScreens) {
    using Player = HeadlessGameServices::Player;
    struct Case {
        const char* name;
        SystemLanguage language;
        bool isNewRecord;
        Player player;
    };
    const Case cases[] = {
        {"gameover_en_record_signed_in", SystemLanguage::English, true, Player::SignedIn},
        {"gameover_en_signed_out", SystemLanguage::English, false, Player::SignedOut},
        {"gameover_ko_record_signed_out", SystemLanguage::Korean, true, Player::SignedOut},
        {"gameover_ko_signed_in", SystemLanguage::Korean, false, Player::SignedIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.language, c.player);
        Direct(1234.56f, c.isNewRecord);
        RunToEnd();
        Render(c.name);

        // The dimmer reaches the corners: the gray ball there keeps little of its 128.
        const Rgba corner = At({kCornerBall.x, kCornerBall.y, 0.0f});
        EXPECT_LT(corner.r + corner.g + corner.b, 3 * 50);
        // It is the black text color at 0.9: a tenth of the ball's gray shows through.
        const Color black = ColorSet::_Color_TextBlack();
        const Color dimmed = Color(0.5f, 0.5f, 0.5f, 1.0f) * 0.1f + black * 0.9f;
        EXPECT_LE(Distance(corner, Bytes(dimmed)), 3);
        // The discs of home and restart are orange at their rim (the icons sit in the middle).
        const Rgba orange = Bytes(ColorSet::_Color_TextOrange());
        for (UIButton* button : {screen->_button_BackToHome, screen->_button_Restart}) {
            const Vector3 rim = button->transform().localPosition + Vector3(0.0f, 56.0f, 0.0f);
            EXPECT_LE(Distance(At(rim), orange), 30) << button->gameObject().name;
        }
        // The pill offered is orange at its left end.
        UIButton* pill =
            c.player == Player::SignedIn ? screen->_button_ShareScore : screen->_button_Leaderboard;
        EXPECT_LE(
            Distance(At(pill->transform().localPosition + Vector3(-280.0f, 0.0f, 0.0f)), orange),
            30);
    }
}

}  // namespace
